// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <stdexcept>

// Raised when the JPEG decoder rejects the data.
class EJpegError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Raised when a JPEG's picture is larger than the decoder was allowed to take on.
class EJpegTooLarge : public EJpegError {
 public:
  using EJpegError::EJpegError;
};

// What a photo's JPEG gives when decoded for a side it is drawn at.
struct TScaledJpeg {
  QImage Picture;       // RGB888, CMYK turned to RGB, greyscale with equal channels
  int Orientation = 1;  // the EXIF orientation tag, 1 … 8 (1 when absent or unknown)
  int FullWidth = 0;    // the picture's own size, before DCT scaling
  int FullHeight = 0;
};
// Decodes the JPEG file open at `fd` (read from its current position) at the smallest
// DCT scale 1/1, 1/2, 1/4 or 1/8 whose short side still covers `shortSide`. A
// picture of more than `maxPixels` raises EJpegTooLarge before anything is decoded;
// a file that ends before its picture does raises EJpegError.
TScaledJpeg DecodeJpegFile(int fd, int shortSide, qint64 maxPixels);
// The DCT scale denominator (1, 2, 4 or 8) for a picture whose short side is `fullShort`.
int JpegScaleDenominator(int fullShort, int shortSide);

// Decodes JPEG bytes into a 24-bit (RGB888) bitmap of the picture's size; a
// grayscale JPEG comes out with equal channels. On an error the bitmap keeps
// what it held and EJpegError is raised.
void DecodeJpeg(QImage& bitmap, const QByteArray& data);
// The JPG resource of that name into the bitmap; a missing name raises
// EResourceNotFound, the bitmap unchanged.
void LoadJpgResource(QImage& bitmap, const QString& name);
// A picture of one window's layout (PNG, BMP or JPEG).
QImage LoadLayoutPicture(const QString& name);

// The name of the JPG resource of photo 1 … 25: "FOTO_01" … "FOTO_25".
QString PhotoResourceName(int photo);
