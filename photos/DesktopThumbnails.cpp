// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "photos/DesktopThumbnails.h"

#include <QCryptographicHash>
#include <QFile>
#include <QStandardPaths>
#include <QtEndian>
#include <map>

namespace {

// Thumbnails are small; a larger file is no thumbnail of the desktop's.
constexpr qint64 MaxThumbnailBytes = 8 * 1024 * 1024;

// The PNG's text chunks before its picture data. Read here, because Qt's own reader
// splits keys at colons, and the thumbnail keys are "Thumb::URI" and "Thumb::MTime".
std::map<QByteArray, QByteArray> PngTexts(const QByteArray& png) {
  // Chunks start after the 8-byte signature; each one is a 4-byte big-endian length, a 4-byte
  // type, the data and a 4-byte CRC, so the next chunk begins 12 + length bytes on. The walk stops
  // at the first IDAT chunk or at a chunk that runs past the end.
  std::map<QByteArray, QByteArray> texts;
  for (qsizetype at = 8; at + 8 <= png.size();) {
    const qsizetype length = qFromBigEndian<quint32>(png.constData() + at);
    const QByteArray type = png.mid(at + 4, 4);
    if (type == "IDAT" || at + 12 + length > png.size()) break;
    if (type == "tEXt") {
      const QByteArray body = png.mid(at + 8, length);
      const qsizetype nul = body.indexOf('\0');
      // A tEXt body is the keyword, a NUL, then the text. A body without a NUL (-1) or with an
      // empty keyword (0) is skipped. When a keyword repeats, the later chunk wins.
      if (nul > 0) texts[body.left(nul)] = body.mid(nul + 1);
    }
    at += 12 + length;
  }
  return texts;
}

}  // namespace

QByteArray ThumbnailUri(const QByteArray& path) {
  return "file://" + path.toPercentEncoding("/!$&'()*+,;=:@");
}

QImage DesktopThumbnail(const TPhotoFile& file, int side) {
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
  if (cache.isEmpty()) return {};
  const QByteArray uri = ThumbnailUri(file.Path);
  const QString name =
      QString::fromLatin1(QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex()) +
      QStringLiteral(".png");
  // The comparison is in whole seconds, truncated: 12500000000 ns gives "12".
  const QByteArray mtime = QByteArray::number(file.MTimeNs / 1000000000);
  // The sizes go from smallest to largest, so the first one that passes every check is the
  // smallest that serves.
  for (const char* size : {"large", "x-large", "xx-large"}) {
    QFile stored(cache + QStringLiteral("/thumbnails/") + QLatin1String(size) + QLatin1Char('/') +
                 name);
    if (!stored.open(QIODevice::ReadOnly) || stored.size() > MaxThumbnailBytes) continue;
    const QByteArray png = stored.readAll();
    // 24 bytes cover the signature, the first chunk's length and type, and the width (at 16) and
    // height (at 20) of the IHDR chunk that a PNG must start with.
    if (png.size() < 24 || !png.startsWith("\x89PNG\r\n\x1a\n")) continue;
    // The short side must reach `side`: a 256×192 thumbnail fails for side 200, because 192 < 200.
    if (std::min(qFromBigEndian<quint32>(png.constData() + 16),
                 qFromBigEndian<quint32>(png.constData() + 20)) < quint32(side))
      continue;
    const std::map<QByteArray, QByteArray> texts = PngTexts(png);
    const auto recorded = [&](const char* key) {
      const auto found = texts.find(key);
      return found == texts.end() ? QByteArray() : found->second;
    };
    // A missing key yields an empty value, which never equals the non-empty URI or time, so such a
    // file is passed over.
    if (recorded("Thumb::MTime") != mtime || recorded("Thumb::URI") != uri) continue;
    const QImage thumbnail = QImage::fromData(png, "PNG");
    if (!thumbnail.isNull()) return thumbnail;
  }
  return {};
}
