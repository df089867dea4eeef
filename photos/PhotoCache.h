// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

#include "photos/FolderStatus.h"

// Prepared photos kept between runs, so a folder's photos are decoded once: one small
// JPEG per photo, named by a hash of the file's path, size and modification time (a
// changed file is a new entry). The folder is the user's alone (0700, files 0600); past
// its bound the entries used longest ago are dropped. Safe to use from several threads.
class TPhotoCache {
 public:
  // $XDG_CACHE_HOME/tessaryn-puzzle/photos, bounded at 100 MB.
  TPhotoCache();
  TPhotoCache(const QString& folder, qint64 bound);
  QString Folder() const { return Path; }

  // The kept picture of the file when it is at least `side` wide, else a null image.
  QImage Find(const TPhotoFile& file, int side) const;
  void Keep(const TPhotoFile& file, const QImage& picture) const;
  // Drops the entries used longest ago until the folder holds at most the bound.
  void Trim() const;
  // Where the file's entry is kept.
  QByteArray EntryPath(const TPhotoFile& file) const;

 private:
  QString Path;
  qint64 Bound;
};
