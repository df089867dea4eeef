// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <optional>

#include "photos/FolderStatus.h"

class TPhotoCache;

// A photo as the board draws it, or why the file gives none.
struct TPreparedPhoto {
  QImage Picture;  // square, upright, `side` wide; null when Failure says why
  std::optional<TSkipReason> Failure;
};

// Decodes the file at `path` no larger than a square of `side` needs: JPEGs through
// libjpeg-turbo at a DCT scale, the other formats through QImageReader (scaled on
// reading where the format can). Never decodes a picture beyond the memory bounds.
TPreparedPhoto DecodePhoto(const QByteArray& path, int side);

// Why the file gives no photo, as far as opening it and its first bytes tell (not there,
// not readable, empty, no image format read, a PNG header beyond the memory bound).
std::optional<TSkipReason> CheckPhotoFile(const QByteArray& path);

// The square of the picture's centre, turned upright by its EXIF orientation (1 … 8),
// transparency laid on the tile's own colour, scaled with filtering to side × side.
QImage SquareUpright(const QImage& picture, int orientation, int side);

// The photo for a tile of `side` device pixels: from the cache, the desktop's
// thumbnails or the file itself, in that order; what was decoded is kept in the cache.
// Safe to call from several threads at once.
TPreparedPhoto PreparePhoto(const TPhotoFile& file, int side, const TPhotoCache& cache);
