// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "photos/FolderStatus.h"

// What a photo folder gives, in the player's language, for the settings line:
// "143 photos", "12 photos: 13 built-in photos complete the board", "no photos
// in this folder", each followed by ", 3 files skipped" when files were left
// out; "the folder is not there: built-in photos are used" when it is gone.
QString FolderStatusLine(const TFolderStatus& status);
// One line per skipped file: its name and why it was left out; empty when none was.
QString SkippedFilesList(const TFolderStatus& status);
QString SkipReasonText(TSkipReason reason);
