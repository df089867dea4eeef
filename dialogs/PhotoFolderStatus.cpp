// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/PhotoFolderStatus.h"

#include <QFileInfo>

#include "localization/Unit_Language.h"

namespace {

constexpr int BoardPhotos = 25;

// Exactly one photo takes its own singular text; any other count, zero included, goes through the
// numbered form.
QString PhotoCount(int photos) { return photos == 1 ? TxtOnePhoto : TxtPhotoCount.arg(photos); }

}  // namespace

// A missing folder returns at once, without the skipped-files suffix, and a running scan wins over
// every count, so a partial number never reads as a final one.
QString FolderStatusLine(const TFolderStatus& status) {
  if (!status.Exists) return TxtFolderMissing;
  QString line;
  if (status.Scanning)
    line = TxtSearchingPhotos.arg(PhotoCount(status.Photos));
  else if (status.Photos == 0)
    line = TxtNoPhotosInFolder;
  else if (status.Photos < BoardPhotos)
    line = TxtPhotosCompleted.arg(PhotoCount(status.Photos)).arg(BoardPhotos - status.Photos);
  else
    line = PhotoCount(status.Photos);
  // No skipped files adds nothing, one takes the singular text, and more take the count, as in ",
  // 3 files skipped".
  const auto skipped = static_cast<int>(status.Skipped.size());
  if (skipped == 1) line += QStringLiteral(", ") + TxtOneFileSkipped;
  if (skipped > 1) line += QStringLiteral(", ") + TxtFilesSkipped.arg(skipped);
  return line;
}

QString SkippedFilesList(const TFolderStatus& status) {
  QString list;
  // Only the file name is listed, not its folder, and every line ends with a newline, so a
  // non-empty list ends with one too.
  for (const TSkippedFile& file : status.Skipped)
    list += QFileInfo(file.Path).fileName() + QStringLiteral(": ") + SkipReasonText(file.Reason) +
            QLatin1Char('\n');
  return list;
}

QString SkipReasonText(TSkipReason reason) {
  switch (reason) {
    case TSkipReason::Unreadable:
      return TxtSkipUnreadable;
    case TSkipReason::Empty:
      return TxtSkipEmpty;
    case TSkipReason::NotAnImage:
      return TxtSkipNotAnImage;
    case TSkipReason::Broken:
      return TxtSkipBroken;
    case TSkipReason::TooLarge:
      return TxtSkipTooLarge;
    case TSkipReason::Vanished:
      return TxtSkipVanished;
  }
  // Reached only by a value outside the listed enumerators, which gets an empty reason.
  return QString();
}
