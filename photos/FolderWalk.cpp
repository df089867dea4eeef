// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "photos/FolderWalk.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <cstring>
#include <optional>

namespace {

// The owner's, group's or others' read bit, as the process would be judged; the
// preparation finds what this misses (access lists) and skips it then.
bool MayRead(const struct stat& info) {
  // Only the first class that applies is judged. An owner without the owner read bit is refused
  // even when the group or others may read.
  if (geteuid() == 0) return true;
  if (info.st_uid == geteuid()) return info.st_mode & S_IRUSR;
  if (info.st_gid == getegid()) return info.st_mode & S_IRGRP;
  return info.st_mode & S_IROTH;
}

QByteArray ContentHash(const QByteArray& path, const std::atomic<bool>& cancelled) {
  const int fd = open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return {};
  QCryptographicHash hash(QCryptographicHash::Sha1);
  char buffer[65536];
  ssize_t got = -1;
  while (!cancelled && (got = read(fd, buffer, sizeof buffer)) > 0)
    hash.addData(QByteArrayView(buffer, got));
  close(fd);
  // `got` is 0 only when reading reached the end of the file. A failed open or read, or a cancel,
  // gives an empty result, which means "no hash".
  return got == 0 ? hash.result() : QByteArray();
}

}  // namespace

bool HasPhotoExtension(const char* name) {
  // The extension runs from the last dot and compares without case: "a.JPG" matches, "a.jpg.txt"
  // does not, and a name without a dot never does.
  const char* dot = std::strrchr(name, '.');
  if (!dot) return false;
  static const char* const extensions[] = {".jpg", ".jpeg", ".jpe", ".png", ".webp",
                                           ".bmp", ".gif",  ".tif", ".tiff"};
  for (const char* extension : extensions)
    if (strcasecmp(dot, extension) == 0) return true;
  return false;
}

quint64 PhotoKey(const QByteArray& relativePath) {
  // This is 64-bit FNV-1a. The path below the folder is hashed, so a photo keeps its key when the
  // whole folder moves.
  quint64 hash = 14695981039346656037ull;
  for (const char c : relativePath) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

bool TFolderWalk::IsDuplicate(const QByteArray& path, qint64 size,
                              const std::atomic<bool>& cancelled) {
  // Files are grouped by size. A file is hashed only once a second file of its size turns up, so a
  // file alone in its size is never read.
  std::vector<TCandidate>& same = BySize[size];
  TCandidate candidate{path, {}};
  if (!same.empty()) {
    candidate.Hash = ContentHash(path, cancelled);
    for (TCandidate& other : same) {
      // A hash that came out empty is tried again at the next comparison. An empty candidate hash
      // never matches, so the file is kept.
      if (other.Hash.isEmpty()) other.Hash = ContentHash(other.Path, cancelled);
      if (!candidate.Hash.isEmpty() && other.Hash == candidate.Hash) return true;
    }
  }
  same.push_back(std::move(candidate));
  return false;
}

// The walk is depth-first from a stack. It is false only when the folder cannot be stat'ed or is
// no directory, and it is still true after a cancel.
bool TFolderWalk::Run(const QByteArray& folder, const std::atomic<bool>& cancelled) {
  struct stat top;
  if (stat(folder.constData(), &top) != 0 || !S_ISDIR(top.st_mode)) return false;
  QByteArray root = folder;
  while (root.size() > 1 && root.endsWith('/')) root.chop(1);
  // The top folder's device and inode go into Visited first, so a link back to it is not walked
  // again.
  Visited.insert({top.st_dev, top.st_ino});
  std::vector<QByteArray> pending{root};
  while (!pending.empty() && !cancelled) {
    const QByteArray dir = std::move(pending.back());
    pending.pop_back();
    DIR* listing = opendir(dir.constData());
    if (!listing) continue;
    const int fd = dirfd(listing);
    while (const dirent* entry = readdir(listing)) {
      if (cancelled) break;
      const char* name = entry->d_name;
      // This skips hidden entries as well as "." and "..".
      if (name[0] == '.') continue;
      struct stat info;
      if (fstatat(fd, name, &info, 0) != 0) continue;  // a dangling link, or gone already
      const QByteArray path = dir + '/' + name;
      if (S_ISDIR(info.st_mode)) {
        if (Visited.insert({info.st_dev, info.st_ino}).second) pending.push_back(path);
        continue;
      }
      if (!HasPhotoExtension(name)) continue;
      std::optional<TSkipReason> skipped;
      // Non-regular files, such as a FIFO or a device, are reported as Unreadable.
      if (!S_ISREG(info.st_mode) || !MayRead(info))
        skipped = TSkipReason::Unreadable;
      else if (info.st_size == 0)
        skipped = TSkipReason::Empty;
      if (skipped) {
        if (OnSkipped) OnSkipped(path, *skipped);
        continue;
      }
      // A file reached twice (through a link) is the same photo.
      if (!Visited.insert({info.st_dev, info.st_ino}).second) continue;
      if (IsDuplicate(path, info.st_size, cancelled)) continue;
      TPhotoFile photo;
      photo.Path = path;
      photo.Size = info.st_size;
      photo.MTimeNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
      // The key comes from the path below the root: root "/p" and path "/p/a/b.jpg" give
      // "a/b.jpg".
      photo.Key = PhotoKey(path.mid(root.size() + 1));
      if (OnPhoto) OnPhoto(photo);
    }
    closedir(listing);
  }
  return true;
}
