// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/PhotoFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "tests/JpegWriter.h"

namespace {

// The picture has red rising across, green rising down and blue in diagonal bands seven pixels
// wide, each plus a grain of -8 to 7. The grain comes from a linear congruential sequence seeded
// at 7, so every call gives the same bytes.
QByteArray EncodedPicture(int width, int height) {
  unsigned seed = 7;
  return EncodeJpegRows(width, height, JCS_RGB, false, [&](int y, unsigned char* row) {
    for (int x = 0; x < width; ++x) {
      // The seed is unsigned, so it wraps modulo 2^32 and never overflows.
      seed = seed * 1103515245 + 12345;
      const int grain = static_cast<int>((seed >> 16) & 15) - 8;
      unsigned char* pixel = row + static_cast<std::ptrdiff_t>(x) * 3;
      pixel[0] = static_cast<unsigned char>(std::clamp(x * 255 / width + grain, 0, 255));
      pixel[1] = static_cast<unsigned char>(std::clamp(y * 255 / height + grain, 0, 255));
      pixel[2] = static_cast<unsigned char>(std::clamp(((x + y) / 7) % 256 + grain, 0, 255));
    }
  });
}

}  // namespace

void WritePhotoFolder(const QString& folder, int count, int width, int height) {
  QDir().mkpath(folder);
  const QByteArray picture = EncodedPicture(width, height);
  for (int i = 0; i < count; ++i) {
    // A COM segment after the start marker: another file, the same picture.
    const QByteArray note = "photo " + QByteArray::number(i);
    // The bytes FF FE are a COM marker. The two length bytes that follow are big-endian and count
    // themselves, so "photo 12" (8 bytes) gives a length of 10. The high byte is always 0, so a
    // note must stay under 254 bytes.
    QByteArray segment("\xFF\xFE", 2);
    segment += char(0);
    segment += char(note.size() + 2);
    // The index is zero-padded to four digits, so i = 7 gives IMG_0007.jpg.
    QFile file(folder + QStringLiteral("/IMG_%1.jpg").arg(i, 4, 10, QLatin1Char('0')));
    if (!file.open(QIODevice::WriteOnly)) std::abort();
    // The segment goes after the first two bytes, which are the JPEG start marker.
    file.write(picture.left(2) + segment + note + picture.mid(2));
  }
}

void UseScratchCache() {
  // The folder is static, so every call reuses it and it is removed only when the program exits.
  static QTemporaryDir cache;
  setenv("XDG_CACHE_HOME", cache.path().toUtf8().constData(), 1);
}

void WaitUntil(const std::function<bool()>& ready) {
  QTimer wake;  // what changes without posting an event is still seen
  // The timer belongs to this call alone and stops when ready() holds.
  wake.start(10);
  while (!ready()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}
