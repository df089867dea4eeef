// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

#include "photos/FolderStatus.h"

// The desktop's own thumbnail of the file (the freedesktop thumbnail cache:
// $XDG_CACHE_HOME/thumbnails/large, x-large, xx-large; a PNG named by the MD5 of the
// file's URI), when it records the file's current modification time and its short side
// covers `side`; else a null image. The smallest thumbnail that serves is taken.
QImage DesktopThumbnail(const TPhotoFile& file, int side);

// The file's URI as the thumbnail cache names it: file:// and the path, percent-encoded.
QByteArray ThumbnailUri(const QByteArray& path);
