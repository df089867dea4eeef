// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "photos/PreparePhoto.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTransform>
#include <QtEndian>
#include <cerrno>

#include "media/Colors.h"
#include "media/Jpeg.h"
#include "photos/DesktopThumbnails.h"
#include "photos/PhotoCache.h"

namespace {

// A JPEG is decoded at 1/8 at most, its coefficients bounded by the decoder; the
// other formats are read whole, so they get the smaller bound (256 MB as RGBA).
constexpr qint64 MaxJpegPixels = qint64(1) << 28;
// Also the limit for a PNG's header size check and for the size Qt's reader reports.
constexpr qint64 MaxOtherPixels = qint64(1) << 26;
// In megabytes, the unit QImageReader's allocation limit takes.
constexpr int AllocationLimitMb = 300;
// Colour that transparent parts of a photo are laid on in SquareUpright.
constexpr TColor TileBackColor = 0xA8AFBD;

TPreparedPhoto Failed(TSkipReason reason) { return {QImage(), reason}; }

bool IsJpeg(const QByteArray& head) { return head.startsWith("\xFF\xD8\xFF"); }

// The formats read, by their first bytes: JPEG, PNG, GIF, BMP, WebP, TIFF.
bool IsKnownFormat(const QByteArray& head) {
  // Judged by content alone, so a known format under another extension passes, and text named .jpg
  // does not.
  return IsJpeg(head) || head.startsWith("\x89PNG") || head.startsWith("GIF8") ||
         head.startsWith("BM") || (head.startsWith("RIFF") && head.mid(8, 4) == "WEBP") ||
         head.startsWith(QByteArray("II*\0", 4)) || head.startsWith(QByteArray("MM\0*", 4));
}

// A photo file opened for reading, and its first bytes; or why it gives no photo, as far
// as its first bytes tell. Never blocks: a pipe or device named like a photo is refused
// before it is read.
struct TOpenedPhoto {
  int Fd = -1;
  QByteArray Head;
  std::optional<TSkipReason> Failure;

  explicit TOpenedPhoto(const QByteArray& path) {
    // O_NONBLOCK keeps the open from waiting on a FIFO; the fstat below then refuses it as not a
    // regular file.
    Fd = open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (Fd < 0) {
      Failure =
          errno == ENOENT || errno == ENOTDIR ? TSkipReason::Vanished : TSkipReason::Unreadable;
      return;
    }
    struct stat info;
    // fstat on the descriptor checks the very file that was opened, not whatever the path names
    // now.
    if (fstat(Fd, &info) != 0 || !S_ISREG(info.st_mode)) {
      Failure = TSkipReason::Unreadable;
      return;
    }
    if (info.st_size == 0) {
      Failure = TSkipReason::Empty;
      return;
    }
    // 32 bytes cover every signature checked, including WebP at offsets 8 to 11 and PNG's width
    // and height at 16 to 23.
    Head.resize(32);
    const ssize_t got = pread(Fd, Head.data(), static_cast<size_t>(Head.size()), 0);
    Head.resize(got > 0 ? got : 0);
    if (got < 0)
      Failure = TSkipReason::Unreadable;
    else if (!IsKnownFormat(Head))
      Failure = Head.size() < 4 ? TSkipReason::Broken : TSkipReason::NotAnImage;
    else if (Head.startsWith("\x89PNG") && Head.size() >= 24 &&
             qint64(qFromBigEndian<quint32>(Head.constData() + 16)) *
                     qFromBigEndian<quint32>(Head.constData() + 20) >
                 MaxOtherPixels)
      Failure = TSkipReason::TooLarge;  // refused by its header, before any decoding
  }
  ~TOpenedPhoto() {
    if (Fd >= 0) close(Fd);
  }
  TOpenedPhoto(const TOpenedPhoto&) = delete;
  TOpenedPhoto& operator=(const TOpenedPhoto&) = delete;
};

TPreparedPhoto ReadWithQt(int fd, int side) {
  QFile file;
  // DontCloseHandle, since TOpenedPhoto owns the descriptor; pread left its offset at the start,
  // so reading begins there.
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
    return Failed(TSkipReason::Unreadable);
  QImageReader reader(&file);
  reader.setDecideFormatFromContent(true);
  reader.setAutoTransform(true);
  reader.setAllocationLimit(AllocationLimitMb);
  if (!reader.canRead()) return Failed(TSkipReason::NotAnImage);
  const QSize full = reader.size();
  // Judged from the header size before any pixel is decoded.
  if (full.isValid() && qint64(full.width()) * full.height() > MaxOtherPixels)
    return Failed(TSkipReason::TooLarge);
  const int fullShort = full.isValid() ? std::min(full.width(), full.height()) : 0;
  // The scaled size puts the short side at exactly side, rounding up; 4000 × 3000 at side 256
  // gives (1024000 + 2999) / 3000 = 342 by 256.
  if (fullShort > side && reader.supportsOption(QImageIOHandler::ScaledSize))
    reader.setScaledSize(QSize((full.width() * side + fullShort - 1) / fullShort,
                               (full.height() * side + fullShort - 1) / fullShort));
  const QImage picture = reader.read();
  if (picture.isNull()) return Failed(TSkipReason::Broken);
  // Orientation 1, since setAutoTransform has already turned the picture upright.
  return {SquareUpright(picture, 1, side), std::nullopt};
}

// Values 2 to 8 follow EXIF orientation; 1 and anything else leave the square unchanged.
QImage Oriented(const QImage& square, int orientation) {
  const QTransform quarter = QTransform().rotate(90);
  switch (orientation) {
    case 2:
      return square.mirrored(true, false);
    case 3:
      return square.mirrored(true, true);
    case 4:
      return square.mirrored(false, true);
    case 5:
      return square.transformed(quarter).mirrored(true, false);
    case 6:
      return square.transformed(quarter);
    case 7:
      return square.transformed(quarter).mirrored(false, true);
    case 8:
      return square.transformed(QTransform().rotate(-90));
    default:
      return square;
  }
}

}  // namespace

QImage SquareUpright(const QImage& picture, int orientation, int side) {
  const int edge = std::min(picture.width(), picture.height());
  // Centre crop to the short edge; the crop is square, so every turn in Oriented keeps it square.
  QImage square =
      picture.copy((picture.width() - edge) / 2, (picture.height() - edge) / 2, edge, edge);
  // Transparent areas are laid on the tile colour, not left to show as black once the alpha is
  // dropped.
  if (square.hasAlphaChannel()) {
    QImage flat(square.size(), QImage::Format_RGB32);
    flat.fill(ColorOf(TileBackColor));
    QPainter(&flat).drawImage(0, 0, square);
    square = flat;
  } else {
    square = square.convertToFormat(QImage::Format_RGB32);
  }
  square = Oriented(square, orientation);
  // Scaled both ways to exactly side, so every picture returned is side × side.
  if (edge != side)
    square = square.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return square;
}

TPreparedPhoto DecodePhoto(const QByteArray& path, int side) {
  // The descriptor stays open through the decode and is closed when file goes out of scope.
  const TOpenedPhoto file(path);
  if (file.Failure) return Failed(*file.Failure);
  if (IsJpeg(file.Head)) {
    try {
      // JPEGs go to the scaled decoder, which returns the EXIF orientation that is applied
      // afterwards.
      const TScaledJpeg jpeg = DecodeJpegFile(file.Fd, side, MaxJpegPixels);
      return {SquareUpright(jpeg.Picture, jpeg.Orientation, side), std::nullopt};
    } catch (const EJpegTooLarge&) {
      return Failed(TSkipReason::TooLarge);
    } catch (const EJpegError&) {
      return Failed(TSkipReason::Broken);
    }
  }
  return ReadWithQt(file.Fd, side);
}

std::optional<TSkipReason> CheckPhotoFile(const QByteArray& path) {
  // Header checks only, nothing is decoded, so the scanner can run this over a whole folder.
  return TOpenedPhoto(path).Failure;
}

TPreparedPhoto PreparePhoto(const TPhotoFile& file, int side, const TPhotoCache& cache) {
  if (QImage kept = cache.Find(file, side); !kept.isNull())
    return {kept.width() == side ? kept : SquareUpright(kept, 1, side), std::nullopt};
  TPreparedPhoto prepared;
  // A desktop thumbnail large enough is used before the file itself is decoded.
  if (const QImage thumbnail = DesktopThumbnail(file, side); !thumbnail.isNull())
    prepared = {SquareUpright(thumbnail, 1, side), std::nullopt};
  else
    prepared = DecodePhoto(file.Path, side);
  // Whichever path gave the picture, it is kept; failures are not, so the file is tried again on a
  // later run.
  if (!prepared.Failure) cache.Keep(file, prepared.Picture);
  return prepared;
}
