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
#include <cerrno>

#include "media/Colors.h"
#include "media/Jpeg.h"
#include "photos/DesktopThumbnails.h"
#include "photos/PhotoCache.h"

namespace {

// A JPEG is decoded at 1/8 at most, its coefficients bounded by the decoder; the
// other formats are read whole, so they get the smaller bound (256 MB as RGBA).
constexpr qint64 MaxJpegPixels = qint64(1) << 28;
constexpr qint64 MaxOtherPixels = qint64(1) << 26;
constexpr int AllocationLimitMb = 300;
constexpr TColor TileBackColor = 0xA8AFBD;

TPreparedPhoto Failed(TSkipReason reason) { return {QImage(), reason}; }

TPreparedPhoto ReadWithQt(int fd, int side) {
  QFile file;
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
    return Failed(TSkipReason::Unreadable);
  QImageReader reader(&file);
  reader.setDecideFormatFromContent(true);
  reader.setAutoTransform(true);
  reader.setAllocationLimit(AllocationLimitMb);
  if (!reader.canRead()) return Failed(TSkipReason::NotAnImage);
  const QSize full = reader.size();
  if (full.isValid() && qint64(full.width()) * full.height() > MaxOtherPixels)
    return Failed(TSkipReason::TooLarge);
  const int fullShort = full.isValid() ? std::min(full.width(), full.height()) : 0;
  if (fullShort > side && reader.supportsOption(QImageIOHandler::ScaledSize))
    reader.setScaledSize(QSize((full.width() * side + fullShort - 1) / fullShort,
                               (full.height() * side + fullShort - 1) / fullShort));
  const QImage picture = reader.read();
  if (picture.isNull()) return Failed(TSkipReason::Broken);
  return {SquareUpright(picture, 1, side), std::nullopt};
}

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
  QImage square =
      picture.copy((picture.width() - edge) / 2, (picture.height() - edge) / 2, edge, edge);
  if (square.hasAlphaChannel()) {
    QImage flat(square.size(), QImage::Format_RGB32);
    flat.fill(ColorOf(TileBackColor));
    QPainter(&flat).drawImage(0, 0, square);
    square = flat;
  } else {
    square = square.convertToFormat(QImage::Format_RGB32);
  }
  square = Oriented(square, orientation);
  if (edge != side)
    square = square.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return square;
}

TPreparedPhoto DecodePhoto(const QByteArray& path, int side) {
  const int fd = open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0)
    return Failed(errno == ENOENT || errno == ENOTDIR ? TSkipReason::Vanished
                                                      : TSkipReason::Unreadable);
  struct stat info;
  unsigned char magic[3] = {};
  TPreparedPhoto result;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
    result = Failed(TSkipReason::Unreadable);
  else if (info.st_size == 0)
    result = Failed(TSkipReason::Empty);
  else if (pread(fd, magic, sizeof magic, 0) != ssize_t(sizeof magic))
    result = Failed(TSkipReason::Broken);
  else if (magic[0] == 0xFF && magic[1] == 0xD8 && magic[2] == 0xFF) {
    try {
      const TScaledJpeg jpeg = DecodeJpegFile(fd, side, MaxJpegPixels);
      result = {SquareUpright(jpeg.Picture, jpeg.Orientation, side), std::nullopt};
    } catch (const EJpegTooLarge&) {
      result = Failed(TSkipReason::TooLarge);
    } catch (const EJpegError&) {
      result = Failed(TSkipReason::Broken);
    }
  } else {
    result = ReadWithQt(fd, side);
  }
  close(fd);
  return result;
}

TPreparedPhoto PreparePhoto(const TPhotoFile& file, int side, const TPhotoCache& cache) {
  if (QImage kept = cache.Find(file, side); !kept.isNull())
    return {kept.width() == side ? kept : SquareUpright(kept, 1, side), std::nullopt};
  TPreparedPhoto prepared;
  if (const QImage thumbnail = DesktopThumbnail(file, side); !thumbnail.isNull())
    prepared = {SquareUpright(thumbnail, 1, side), std::nullopt};
  else
    prepared = DecodePhoto(file.Path, side);
  if (!prepared.Failure) cache.Keep(file, prepared.Picture);
  return prepared;
}
