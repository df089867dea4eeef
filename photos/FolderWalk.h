// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <atomic>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "photos/FolderStatus.h"

// Whether the name ends in one of the photo formats read: JPEG, PNG, WebP, BMP, GIF, TIFF.
bool HasPhotoExtension(const char* name);

// Walks a folder and its subfolders for photo files, on the calling thread. Symbolic
// links are followed, but no folder and no file is visited twice, so a link loop ends;
// hidden names (".thumbnails") are left out. Identical contents count once: files of
// equal size are compared by a hash of their bytes.
class TFolderWalk {
 public:
  std::function<void(const TPhotoFile&)> OnPhoto;
  std::function<void(const QByteArray& path, TSkipReason)> OnSkipped;
  // False when the folder is not there or is not a folder. Ends early once `cancelled`.
  bool Run(const QByteArray& folder, const std::atomic<bool>& cancelled);

 private:
  struct TCandidate {
    QByteArray Path;
    QByteArray Hash;  // empty until a file of the same size asks
  };
  struct TInodeHash {
    std::size_t operator()(const std::pair<dev_t, ino_t>& inode) const {
      return std::hash<ino_t>()(inode.second) ^ (std::hash<dev_t>()(inode.first) << 1);
    }
  };
  // Hashed, not ordered: the walk looks up every file in both.
  std::unordered_set<std::pair<dev_t, ino_t>, TInodeHash> Visited;
  std::unordered_map<qint64, std::vector<TCandidate>> BySize;
  bool IsDuplicate(const QByteArray& path, qint64 size, const std::atomic<bool>& cancelled);
};

// The path below the folder as a stable 64-bit key (FNV-1a): the same in every run.
quint64 PhotoKey(const QByteArray& relativePath);
