// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "persistence/PrivateFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString ProgramStateFolder() {
  QString state = qEnvironmentVariable("XDG_STATE_HOME");
  // XDG_STATE_HOME counts only when absolute, else HOME/.local/state is used. Without an absolute
  // HOME the answer is empty.
  if (state.isEmpty() || !QDir::isAbsolutePath(state)) {
    const QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty() || !QDir::isAbsolutePath(home)) return QString();
    state = home + QStringLiteral("/.local/state");
  }
  return state + QStringLiteral("/tessaryn-puzzle");
}

bool WritePrivateFile(const QString& path, const QByteArray& bytes, TDurability durability) {
  const QString folder = QFileInfo(path).path();
  if (!QDir().mkpath(folder)) return false;
  const QByteArray target = QFile::encodeName(path);
  // The thread id in the name keeps writers in different threads or processes apart. O_TRUNC
  // clears a leftover, and open's 0600 applies only to a newly made file.
  const QByteArray temporary = target + ".new" + QByteArray::number(qint64(gettid()));
  const int fd = open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  fchmod(fd, 0600);  // a leftover of a killed run may have had other modes
  const bool sync = durability == TDurability::Synced;
  // A short write counts as failure. rename replaces the target in one step, so readers see the
  // old or the new content, never a part. On failure the temporary is unlinked.
  const bool written = write(fd, bytes.constData(), static_cast<size_t>(bytes.size())) ==
                           static_cast<ssize_t>(bytes.size()) &&
                       (!sync || fsync(fd) == 0);
  close(fd);
  if (!written || rename(temporary.constData(), target.constData()) != 0) {
    unlink(temporary.constData());
    return false;
  }
  if (!sync) return true;
  // Synced also syncs the folder, so that the rename itself survives a crash. If the folder cannot
  // be opened, that sync is skipped.
  const int dir = open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    fsync(dir);
    close(dir);
  }
  return true;
}
