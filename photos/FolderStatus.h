// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <vector>

// Why a file was left out of a folder's photos; the settings dialog names it in the player's
// language.
enum class TSkipReason { Unreadable, Empty, NotAnImage, Broken, TooLarge, Vanished };
struct TSkippedFile {
  QString Path;  // as found in the folder (for the player's eyes only, never logged)
  TSkipReason Reason;
};
// What a folder gives, as far as it has been scanned.
struct TFolderStatus {
  bool Exists = true;     // false: not there (a stick pulled out, a share gone) or not a folder
  bool Scanning = false;  // the count still rises
  int Photos = 0;         // usable photos so far, identical contents counted once
  std::vector<TSkippedFile> Skipped;
};

// One usable photo file of a folder.
struct TPhotoFile {
  QByteArray Path;  // absolute, in the file system's own bytes (any name, UTF-8 or not)
  qint64 Size = 0;
  qint64 MTimeNs = 0;  // modification time, nanoseconds since the epoch
  quint64 Key = 0;     // the path below the folder, hashed: which photo, for the shuffle bag
};
