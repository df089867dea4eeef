// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "media/Jpeg.h"

#include <jpeglib.h>
// after jpeglib.h, which it needs
#include <jerror.h>
#include <unistd.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

#include "media/ResourceCatalogue.h"

namespace {

// Base comes first, so the jpeg_error_mgr pointer the decoder passes to its callbacks can be cast
// back to the whole manager. Escape is the target of the error jump, and TooLarge records that a
// bound, not bad data, stopped the decode.
struct TJpegErrorManager {
  jpeg_error_mgr Base;
  std::jmp_buf Escape;
  char Message[JMSG_LENGTH_MAX];
  bool StrictEnd;  // as the request asks
  bool TooLarge;
};

// Replaces the decoder's default exit. It formats the message into the manager and notes when the
// memory allowance set by max_memory_to_use ran out (JERR_NO_BACKING_STORE). Then it jumps back to
// the setjmp in DecodeInto instead of returning.
void JpegErrorExit(j_common_ptr info) {
  auto* manager = reinterpret_cast<TJpegErrorManager*>(info->err);
  info->err->format_message(info, manager->Message);
  manager->TooLarge = manager->TooLarge || info->err->msg_code == JERR_NO_BACKING_STORE;
  std::longjmp(manager->Escape, 1);
}

void JpegMessage(j_common_ptr info, int level) {
  auto* manager = reinterpret_cast<TJpegErrorManager*>(info->err);
  // Warnings arrive with a negative level. With StrictEnd, the warning for data that ends early
  // becomes an error. Every other message is dropped, so nothing is printed.
  if (level < 0 && manager->StrictEnd && info->err->msg_code == JWRN_JPEG_EOF) JpegErrorExit(info);
}

// One decode: the source is either bytes in memory or a file.
struct TDecodeRequest {
  const unsigned char* Bytes = nullptr;
  unsigned long Size = 0;
  FILE* File = nullptr;
  int ShortSide = 0;        // 0: the picture's own size
  long long MaxPixels = 0;  // 0: no bound
  bool StrictEnd = false;   // a file that ends early is an error, not a picture with a grey rest
  int Orientation = 1;      // out: the EXIF tag
  int FullWidth = 0;        // out
  int FullHeight = 0;       // out
};

// Reads an unsigned of 1 to 4 bytes in the TIFF byte order: the bytes 01 02 give 0x0102 big-endian
// and 0x0201 little-endian.
unsigned ReadExifNumber(const unsigned char* at, bool bigEndian, int bytes) {
  unsigned value = 0;
  for (int i = 0; i < bytes; ++i)
    value |= static_cast<unsigned>(at[bigEndian ? i : bytes - 1 - i]) << (8 * (bytes - 1 - i));
  return value;
}

// The orientation tag of IFD0 in an APP1 "Exif" segment, 1 when there is none.
int ExifOrientation(const unsigned char* data, unsigned size) {
  // Fourteen bytes cover the six-byte header and the eight-byte TIFF header, whose byte order mark
  // and IFD0 offset are read below.
  if (size < 14 || std::memcmp(data, "Exif\0\0", 6) != 0) return 1;
  const unsigned char* tiff = data + 6;
  const unsigned length = size - 6;
  const bool big = tiff[0] == 'M' && tiff[1] == 'M';
  if (!big && !(tiff[0] == 'I' && tiff[1] == 'I')) return 1;
  const unsigned ifd = ReadExifNumber(tiff + 4, big, 4);
  // The IFD offset counts from the TIFF header, and its two-byte entry count must fit. Each
  // 12-byte entry is bounds-checked before it is read.
  if (ifd > length - 2) return 1;
  const unsigned entries = ReadExifNumber(tiff + ifd, big, 2);
  for (unsigned i = 0; i < entries; ++i) {
    const unsigned entry = ifd + 2 + 12 * i;
    if (entry + 12 > length) return 1;
    if (ReadExifNumber(tiff + entry, big, 2) != 0x0112) continue;
    // The SHORT value sits at offset 8 of the entry; anything outside 1 to 8 reads as 1.
    const unsigned value = ReadExifNumber(tiff + entry + 8, big, 2);
    return value >= 1 && value <= 8 ? static_cast<int>(value) : 1;
  }
  return 1;
}

// CMYK as RGB. Files that carry Adobe's marker store the inks inverted (as Photoshop
// writes them); the others store them as they are.
void CmykRowToRgb(const JSAMPLE* cmyk, unsigned char* rgb, unsigned width, bool inverted) {
  for (unsigned x = 0; x < width; ++x, cmyk += 4, rgb += 3) {
    // Example: non-inverted cyan 55 with black 0 gives ink 200 and k 255, so the channel is
    // (200·255+127)/255 = 200. Inverted data stores that 200 directly. The +127 rounds to the
    // nearest value.
    const unsigned k = inverted ? cmyk[3] : 255u - cmyk[3];
    for (int c = 0; c < 3; ++c) {
      const unsigned ink = inverted ? cmyk[c] : 255u - cmyk[c];
      rgb[c] = static_cast<unsigned char>((ink * k + 127) / 255);
    }
  }
}

// Kept free of C++ objects with destructors, because a decoder error leaves
// through longjmp. Answers nullptr on success, else the decoder's message.
const char* DecodeInto(QImage* target, TDecodeRequest* request, TJpegErrorManager* errors) {
  jpeg_decompress_struct info;
  info.err = jpeg_std_error(&errors->Base);
  errors->Base.error_exit = JpegErrorExit;
  errors->Base.emit_message = JpegMessage;
  // Every decoder error from here on longjmps back with a non-zero value. The branch destroys the
  // decoder, which also frees its pools, and answers the formatted message.
  if (setjmp(errors->Escape)) {
    jpeg_destroy_decompress(&info);
    return errors->Message;
  }
  jpeg_create_decompress(&info);
  // Progressive pictures keep their coefficients whole; this bounds that memory.
  info.mem->max_memory_to_use = 256L * 1024 * 1024;
  if (request->File)
    jpeg_stdio_src(&info, request->File);
  else
    jpeg_mem_src(&info, request->Bytes, request->Size);
  // APP1 markers are kept up to 0xFFFF bytes so the EXIF block can be searched after the header.
  // The loop below takes the first marker whose orientation is not 1.
  jpeg_save_markers(&info, JPEG_APP0 + 1, 0xFFFF);
  jpeg_read_header(&info, TRUE);
  request->FullWidth = static_cast<int>(info.image_width);
  request->FullHeight = static_cast<int>(info.image_height);
  request->Orientation = 1;
  for (jpeg_saved_marker_ptr m = info.marker_list; m && request->Orientation == 1; m = m->next)
    request->Orientation = ExifOrientation(m->data, m->data_length);
  // Checked from the header alone, before any pixel is decoded; TooLarge makes Decode raise
  // EJpegTooLarge.
  if (request->MaxPixels > 0 &&
      static_cast<long long>(info.image_width) * info.image_height > request->MaxPixels) {
    errors->TooLarge = true;
    jpeg_destroy_decompress(&info);
    return "picture too large";
  }
  // Example: a 3000×2000 picture with ShortSide 300 gets denominator 4, so the output is 750×500.
  if (request->ShortSide > 0) {
    info.scale_num = 1;
    info.scale_denom = static_cast<unsigned>(JpegScaleDenominator(
        static_cast<int>(std::min(info.image_width, info.image_height)), request->ShortSide));
  }
  // CMYK and YCCK are decoded as CMYK and turned to RGB row by row. Every other colour space,
  // greyscale included, is asked for as RGB. Its three bytes per pixel match RGB888, so those rows
  // go straight into the image.
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
  jpeg_start_decompress(&info);
  *target = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                   QImage::Format_RGB888);
  if (target->isNull()) {
    jpeg_destroy_decompress(&info);
    return "Nicht genug Speicher für das Bild";
  }
  // The one-row CMYK buffer comes from the image pool, so jpeg_destroy_decompress frees it on the
  // normal path and on the error path alike.
  JSAMPARRAY inks = cmyk ? (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info),
                                                     JPOOL_IMAGE, info.output_width * 4, 1)
                         : nullptr;
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = target->scanLine(static_cast<int>(info.output_scanline));
    if (inks) {
      jpeg_read_scanlines(&info, inks, 1);
      CmykRowToRgb(inks[0], row, info.output_width, info.saw_Adobe_marker);
    } else {
      jpeg_read_scanlines(&info, &row, 1);
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return nullptr;
}

}  // namespace

// Tries 8, 4 and 2 in turn and answers the first whose rounded-up reduced short side still reaches
// shortSide, else 1. For 1000 and 300: 125 and 250 fall short, 500 does not, so 2.
int JpegScaleDenominator(int fullShort, int shortSide) {
  for (int denominator = 8; denominator > 1; denominator /= 2)
    if ((fullShort + denominator - 1) / denominator >= shortSide) return denominator;
  return 1;
}

namespace {

// The picture, or the decoder's message raised (EJpegTooLarge past the bounds).
QImage Decode(TDecodeRequest& request) {
  // The manager lives in this frame, which the longjmp never leaves, so its message is still
  // readable when the exception is built.
  TJpegErrorManager errors{};
  errors.StrictEnd = request.StrictEnd;
  QImage picture;
  if (const char* failure = DecodeInto(&picture, &request, &errors)) {
    const std::string message = std::string("JPEG-Fehler: ") + failure;
    // Set both by the pixel bound and by exhausting the memory allowance.
    if (errors.TooLarge) throw EJpegTooLarge(message);
    throw EJpegError(message);
  }
  return picture;
}

}  // namespace

TScaledJpeg DecodeJpegFile(int fd, int shortSide, qint64 maxPixels) {
  // The FILE works on a duplicate, so fclose leaves the caller's descriptor open. The duplicate
  // shares the file offset, so reading moves the caller's position too. The unique_ptr closes the
  // FILE even when Decode raises.
  const int own = dup(fd);
  const std::unique_ptr<FILE, int (*)(FILE*)> file(own >= 0 ? fdopen(own, "rb") : nullptr,
                                                   &std::fclose);
  if (!file) {
    if (own >= 0) close(own);
    throw EJpegError("JPEG-Fehler: Datei nicht lesbar");
  }
  TDecodeRequest request{.File = file.get(),
                         .ShortSide = std::max(shortSide, 1),
                         .MaxPixels = maxPixels,
                         .StrictEnd = true};
  TScaledJpeg result;
  result.Picture = Decode(request);
  result.Orientation = request.Orientation;
  result.FullWidth = request.FullWidth;
  result.FullHeight = request.FullHeight;
  return result;
}

void DecodeJpeg(QImage& bitmap, const QByteArray& data) {
  TDecodeRequest request{.Bytes = reinterpret_cast<const unsigned char*>(data.constData()),
                         .Size = static_cast<unsigned long>(data.size())};
  // Decoded into a temporary and swapped in only on success, so an exception leaves bitmap as it
  // was.
  QImage decoded = Decode(request);
  bitmap.swap(decoded);
}

void LoadJpgResource(QImage& bitmap, const QString& name) {
  DecodeJpeg(bitmap, ResourceBytes(TResourceType::JPG, name));
}

QImage LoadLayoutPicture(const QString& name) {
  const QByteArray bytes = LayoutPictureBytes(name);
  if (bytes.isEmpty())
    throw std::runtime_error("Bild \"" + name.toStdString() + "\" nicht gefunden");
  QImage picture;
  // FF D8 is the JPEG start-of-image marker. Other data goes to Qt's own readers, and a null
  // picture from either path counts as damaged.
  if (bytes.startsWith("\xFF\xD8"))
    DecodeJpeg(picture, bytes);
  else
    picture = QImage::fromData(bytes);
  if (picture.isNull())
    throw std::runtime_error("Bild \"" + name.toStdString() + "\" ist beschädigt");
  return picture;
}

QString PhotoResourceName(int photo) {
  return QStringLiteral("FOTO_%1").arg(photo, 2, 10, QLatin1Char('0'));
}
