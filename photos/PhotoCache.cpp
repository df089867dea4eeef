// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "photos/PhotoCache.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QImageWriter>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <vector>

#include "media/Jpeg.h"
#include "persistence/PrivateFile.h"

namespace {

// The folder and the program's folder above it, readable by the user alone also when an
// earlier run or another program made them with other modes.
bool MakePrivateFolder(const QByteArray& path) {
  // Creates each ancestor of the path in turn, starting after the leading slash, and ignores
  // failures here because most of them already exist; for "/home/u/.cache/t/photos" it tries
  // "/home", "/home/u", "/home/u/.cache" and "/home/u/.cache/t".
  for (qsizetype slash = path.indexOf('/', 1); slash != -1; slash = path.indexOf('/', slash + 1))
    mkdir(path.left(slash).constData(), 0700);
  // An existing folder is accepted and reused, so only a real creation failure ends the call
  // before the modes are tightened.
  if (mkdir(path.constData(), 0700) != 0 && errno != EEXIST) return false;
  // Only the immediate parent, the program's folder, is narrowed to 0700, and its result is not
  // checked; the return value depends on the photos folder alone.
  chmod(path.left(path.lastIndexOf('/')).constData(), 0700);
  return chmod(path.constData(), 0700) == 0;
}

// A missing file and an empty file both give an empty array, which Find treats the same way, as no
// entry.
QByteArray ReadWhole(const QByteArray& path) {
  QFile file(QFile::decodeName(path));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

TPhotoCache::TPhotoCache()
    : TPhotoCache(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                      QStringLiteral("/tessaryn-puzzle/photos"),
                  100ll * 1024 * 1024) {}

TPhotoCache::TPhotoCache(const QString& folder, qint64 bound) : Path(folder), Bound(bound) {}

// The path, size and nanosecond modification time all feed the SHA-1, so an edited file gets a new
// name and its old entry just ages out through Trim; the ':' keeps size 12 with time 3 apart from
// size 1 with time 23.
QByteArray TPhotoCache::EntryPath(const TPhotoFile& file) const {
  QCryptographicHash hash(QCryptographicHash::Sha1);
  hash.addData(file.Path);
  hash.addData(QByteArray::number(file.Size) + ':' + QByteArray::number(file.MTimeNs));
  return QFile::encodeName(Path) + '/' + hash.result().toHex() + ".jpg";
}

QImage TPhotoCache::Find(const TPhotoFile& file, int side) const {
  if (Path.isEmpty()) return {};
  const QByteArray entry = EntryPath(file);
  const QByteArray bytes = ReadWhole(entry);
  if (bytes.isEmpty()) return {};
  QImage picture;
  try {
    DecodeJpeg(picture, bytes);
  } catch (const EJpegError&) {
    // A damaged entry is removed so that later lookups stop decoding it, and the caller prepares
    // and keeps the photo again.
    unlink(entry.constData());
    return {};
  }
  // An entry that is too small or not square counts as a miss but stays on disk; Keep later writes
  // over the same path.
  if (picture.width() < side || picture.width() != picture.height()) return {};
  // With null times both timestamps become now, and Trim orders by modification time, so this is
  // what marks the entry as recently used.
  utimensat(AT_FDCWD, entry.constData(), nullptr, 0);  // used now: the last to be dropped
  return picture;
}

void TPhotoCache::Keep(const TPhotoFile& file, const QImage& picture) const {
  if (Path.isEmpty() || !MakePrivateFolder(QFile::encodeName(Path))) return;
  QBuffer encoded;
  encoded.open(QIODevice::WriteOnly);
  QImageWriter writer(&encoded, "jpg");
  writer.setQuality(92);
  if (!writer.write(picture)) return;
  // Unsynced is enough here, because a lost entry only costs one more decode.
  WritePrivateFile(QFile::decodeName(EntryPath(file)), encoded.data(), TDurability::Unsynced);
}

void TPhotoCache::Trim() const {
  const QByteArray folder = QFile::encodeName(Path);
  // An empty Path turns the cache off, just as it does in Find and Keep.
  DIR* listing = Path.isEmpty() ? nullptr : opendir(folder.constData());
  if (!listing) return;
  struct TEntry {
    QByteArray Path;
    qint64 Size;
    qint64 Used;
  };
  std::vector<TEntry> entries;
  qint64 total = 0;
  while (const dirent* entry = readdir(listing)) {
    struct stat info;
    // Dot names, including "." and "..", are skipped; fstatat with flags 0 follows symbolic links.
    if (entry->d_name[0] == '.' || fstatat(dirfd(listing), entry->d_name, &info, 0) != 0 ||
        !S_ISREG(info.st_mode))
      continue;
    entries.push_back({folder + '/' + entry->d_name, info.st_size,
                       qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec});
    total += info.st_size;
  }
  closedir(listing);
  // Oldest first, so the loop below drops the entries used longest ago.
  std::sort(entries.begin(), entries.end(),
            [](const TEntry& a, const TEntry& b) { return a.Used < b.Used; });
  for (const TEntry& entry : entries) {
    if (total <= Bound) break;
    // For a bound of 100 MB and a total of 103 MB, oldest entries go until the total is at most
    // 100 MB; a failed unlink leaves the total unchanged, so the next entry is tried.
    if (unlink(entry.Path.constData()) == 0) total -= entry.Size;
  }
}
