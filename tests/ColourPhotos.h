// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QString>
#include <algorithm>

// Writes n small JPEGs into the folder (made when missing), each of its own
// strongly saturated colour, so that no two count as one photo; answers the folder.
inline QString WriteColourPhotos(const QString& folder, int n) {
  QDir().mkpath(folder);
  for (int i = 0; i < n; ++i) {
    QImage photo(48, 32, QImage::Format_RGB32);
    photo.fill(QColor::fromHsv(i * 359 / std::max(n, 1), 220, 90 + i * 5 % 160));
    EXPECT_TRUE(photo.save(folder + QString("/IMG_%1.jpg").arg(i, 4, 10, QChar('0')), "JPG"));
  }
  return folder;
}
