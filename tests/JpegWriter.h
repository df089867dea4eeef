// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <jpeglib.h>

#include <QByteArray>
#include <cstdlib>
#include <functional>
#include <vector>

// A JPEG written by libjpeg row by row (a picture of any size never held whole), in the
// colour space asked for: tests write CMYK with and without Adobe's marker, the
// benchmarks camera-sized photos. `fill` writes row y's samples.
inline QByteArray EncodeJpegRows(int width, int height, J_COLOR_SPACE space, bool adobeMarker,
                                 const std::function<void(int y, unsigned char* row)>& fill) {
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &out, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = space == JCS_CMYK ? 4 : 3;
  info.in_color_space = space;
  jpeg_set_defaults(&info);
  jpeg_set_colorspace(&info, space == JCS_CMYK ? JCS_CMYK : JCS_YCbCr);
  info.write_Adobe_marker = adobeMarker;
  jpeg_set_quality(&info, 90, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(static_cast<std::size_t>(width) *
                                 static_cast<std::size_t>(info.input_components));
  while (info.next_scanline < info.image_height) {
    fill(static_cast<int>(info.next_scanline), row.data());
    JSAMPROW line = row.data();
    jpeg_write_scanlines(&info, &line, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  QByteArray bytes(reinterpret_cast<const char*>(out), static_cast<qsizetype>(size));
  std::free(out);
  return bytes;
}
