// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <set>

#include "media/Jpeg.h"
#include "photos/DesktopThumbnails.h"
#include "photos/FolderWalk.h"
#include "photos/PhotoCache.h"
#include "photos/PhotoLibrary.h"
#include "photos/PreparePhoto.h"
#include "tests/Eventually.h"
#include "tests/FreshHome.h"
#include "tests/JpegWriter.h"

namespace {

constexpr QRgb Red = qRgb(255, 0, 0), Green = qRgb(0, 255, 0), Blue = qRgb(0, 0, 255),
               White = qRgb(255, 255, 255);
const QRgb TileBack = qRgb(0xBD, 0xAF, 0xA8);  // the tile's back colour, 0xA8AFBD

// Encodes in memory through QImageWriter; the quality of 95 applies to lossy formats such as JPEG
// and WebP.
QByteArray Encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  writer.setQuality(95);
  EXPECT_TRUE(writer.write(image)) << format;
  return bytes;
}

QImage Filled(int w, int h, QRgb color, QImage::Format format = QImage::Format_RGB32) {
  QImage image(w, h, format);
  image.fill(color);
  return image;
}

// An 80 × 60 picture, one colour per quadrant, so which corner lands where tells the turn.
QImage Quadrants() {
  // Top-left is red, top-right green, bottom-left blue and bottom-right white.
  QImage image = Filled(80, 60, Red);
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 80; ++x)
      image.setPixel(x, y, y < 30 ? (x < 40 ? Red : Green) : (x < 40 ? Blue : White));
  return image;
}

// An APP1 segment with an EXIF orientation tag, placed after the JPEG's start marker.
QByteArray WithOrientation(const QByteArray& jpeg, int orientation) {
  QByteArray exif("Exif\0\0MM\0*\0\0\0\x08\0\x01", 16);
  exif += QByteArray("\x01\x12\0\x03\0\0\0\x01", 8);
  exif += char(0);
  exif += char(orientation);
  exif += QByteArray(6, '\0');  // the value's padding and no next IFD
  QByteArray segment("\xFF\xE1", 2);
  // A JPEG segment length counts its own two bytes but not the marker: here the payload is 16 + 8
  // + 1 + 1 + 6 = 32 bytes, so the length is 34.
  const int length = int(exif.size()) + 2;
  segment += char(length >> 8);
  segment += char(length & 0xFF);
  // The segment goes right after the two-byte start marker, so it is the file's first segment.
  return jpeg.left(2) + segment + exif + jpeg.mid(2);
}

// A 16 × 16 CMYK JPEG of one colour; Adobe's marker marks inverted inks.
QByteArray CmykJpeg(std::array<unsigned char, 4> inks, bool adobe) {
  // With the Adobe marker the inks are stored inverted, so each is written as 255 − ink; for
  // example, an ink of 255 is written as 0.
  return EncodeJpegRows(16, 16, JCS_CMYK, adobe, [&](int, unsigned char* row) {
    for (int x = 0; x < 16 * 4; ++x) {
      const unsigned char ink = inks[std::size_t(x % 4)];
      row[x] = adobe ? static_cast<unsigned char>(255 - ink) : ink;
    }
  });
}

// Bitwise, reflected CRC-32 as PNG chunks use it. 0 - (crc & 1) is all ones when the low bit is
// set and zero otherwise, which chooses whether the polynomial is applied.
quint32 Crc32(const QByteArray& bytes) {
  quint32 crc = 0xFFFFFFFF;
  for (const char c : bytes) {
    crc ^= static_cast<unsigned char>(c);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
  }
  return ~crc;
}

// Builds a PNG chunk: the big-endian length of the data (the body less its 4-byte type), then type
// and data, then the CRC over both. Once the 4 length bytes are written, the body goes in before
// the CRC.
QByteArray PngText(const QByteArray& key, const QByteArray& value) {
  const QByteArray body = "tEXt" + key + '\0' + value;
  QByteArray chunk;
  for (const quint32 number : {quint32(body.size() - 4), Crc32(body)}) {
    for (int i = 0; i < 4; ++i) chunk += char(number >> (24 - 8 * i));
    if (chunk.size() == 4) chunk += body;
  }
  return chunk;
}

// A valid PNG whose header claims 100,000 × 100,000 pixels: a decompression bomb.
QByteArray PngBomb() {
  // Width and height sit at bytes 16 and 20, after the 8-byte signature and the header chunk's
  // length and type. The chunk's CRC covers the 17 bytes of type and data starting at 12 and is
  // rewritten at 29, so the file stays valid apart from its size.
  QByteArray png = Encoded(Filled(1, 1, Red), "png");
  for (int at : {16, 20}) {
    const quint32 side = 100000;
    for (int i = 0; i < 4; ++i) png[at + i] = char(side >> (24 - 8 * i));
  }
  const quint32 crc = Crc32(png.mid(12, 17));
  for (int i = 0; i < 4; ++i) png[29 + i] = char(crc >> (24 - 8 * i));
  return png;
}

void WriteNative(const QByteArray& path, const QByteArray& bytes) {
  // POSIX open takes the path's raw bytes, so this can create names that are not valid UTF-8.
  const int fd = open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0) << path.toStdString();
  ASSERT_EQ(write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
  close(fd);
}

// encodeName gives the same native bytes that Native passes to the code under test.
void WriteFile(const QString& path, const QByteArray& bytes) {
  WriteNative(QFile::encodeName(path), bytes);
}

// Near enough for JPEG's losses on a plain colour.
::testing::AssertionResult Near(QRgb got, QRgb expected) {
  // Sums the three channel differences, so 36 allows, for example, 12 per channel.
  const int d = std::abs(qRed(got) - qRed(expected)) + std::abs(qGreen(got) - qGreen(expected)) +
                std::abs(qBlue(got) - qBlue(expected));
  if (d <= 36) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << std::hex << "got #" << (got & 0xFFFFFF) << ", expected #" << (expected & 0xFFFFFF);
}

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

}  // namespace

// ---- one file at a time ---------------------------------------------------------------

TEST(DecodePhoto, EveryExifOrientationComesOutUpright) {
  // Each file is decoded at side 40, so the 80 × 60 picture comes out 40 × 40, and (3, 3) and (36,
  // 3) sample near its top corners. Orientation 6, for example, must put blue at the top left and
  // red at the top right.
  QTemporaryDir folder;
  const QByteArray jpeg = Encoded(Quadrants(), "jpg");
  // The display's top-left and top-right corners, by the EXIF definition of each tag.
  const std::pair<QRgb, QRgb> corners[] = {{Red, Green},   {Green, Red},  {White, Blue},
                                           {Blue, White},  {Red, Blue},   {Blue, Red},
                                           {White, Green}, {Green, White}};
  for (int orientation = 1; orientation <= 8; ++orientation) {
    const QString path = folder.filePath(QString("o%1.jpg").arg(orientation));
    WriteFile(path, WithOrientation(jpeg, orientation));
    const TPreparedPhoto photo = DecodePhoto(Native(path), 40);
    ASSERT_FALSE(photo.Failure) << orientation;
    ASSERT_EQ(photo.Picture.size(), QSize(40, 40)) << orientation;
    const auto [left, right] = corners[orientation - 1];
    EXPECT_TRUE(Near(photo.Picture.pixel(3, 3), left)) << "orientation " << orientation;
    EXPECT_TRUE(Near(photo.Picture.pixel(36, 3), right)) << "orientation " << orientation;
  }
}

// Each file must come out 64 × 64 and of one colour at its corners and centre, whether the source
// is scaled up (3 × 2) or down (1600 × 1200). The transparent PNG must show TileBack, so
// transparent pixels are drawn over that colour.
TEST(DecodePhoto, FormatsAndColourModelsLookRight) {
  QTemporaryDir folder;
  QImage transparent = Filled(30, 20, qRgba(0, 0, 0, 0), QImage::Format_ARGB32);
  QImage deep = Filled(40, 40, qRgb(0, 0, 0), QImage::Format_RGBX64);
  // A 16-bit-per-channel picture of full green, for the 64-bit format.
  deep.fill(QColor::fromRgba64(0, 0xFFFF, 0));
  QImage grey(40, 30, QImage::Format_Grayscale8);
  grey.fill(128);
  struct TCase {
    const char* Name;
    QByteArray Bytes;
    QRgb Expected;
  } cases[] = {
      {"cmyk-adobe.jpg", CmykJpeg({0, 255, 255, 0}, true), Red},
      {"cmyk-plain.jpg", CmykJpeg({255, 255, 0, 0}, false), Blue},
      {"grey.jpg", Encoded(grey, "jpg"), qRgb(128, 128, 128)},
      {"deep.png", Encoded(deep, "png"), Green},
      {"transparent.png", Encoded(transparent, "png"), TileBack},
      {"tiny.png", Encoded(Filled(3, 2, Blue), "png"), Blue},
      {"plain.bmp", Encoded(Filled(50, 60, Green), "bmp"), Green},
      {"photo.webp", Encoded(Filled(50, 60, Red), "webp"), Red},
      {"photo.tif", Encoded(Filled(50, 60, Blue), "tiff"), Blue},
      {"large.jpg", Encoded(Filled(1600, 1200, Green), "jpg"), Green},
  };
  for (const TCase& c : cases) {
    const QString path = folder.filePath(c.Name);
    WriteFile(path, c.Bytes);
    const TPreparedPhoto photo = DecodePhoto(Native(path), 64);
    ASSERT_FALSE(photo.Failure) << c.Name;
    ASSERT_EQ(photo.Picture.size(), QSize(64, 64)) << c.Name;
    for (const QPoint at : {QPoint(0, 0), QPoint(32, 32), QPoint(63, 63)})
      EXPECT_TRUE(Near(photo.Picture.pixel(at), c.Expected)) << c.Name;
  }
}

// Each bad file must give its own reason and a null picture. The fifo is made before the loop, and
// its case writes no bytes, so the pipe stays a pipe; gone.jpg is never made.
TEST(DecodePhoto, EveryBadFileIsSkippedWithItsReason) {
  QTemporaryDir folder;
  const QByteArray jpeg = Encoded(Quadrants(), "jpg");
  const QByteArray png = Encoded(Quadrants(), "png");
  const QString fifo = folder.filePath("pipe.jpg");
  ASSERT_EQ(mkfifo(Native(fifo).constData(), 0600), 0);
  struct TCase {
    const char* Name;
    std::optional<QByteArray> Bytes;  // none: the file is not made
    TSkipReason Reason;
  } cases[] = {
      {"empty.jpg", QByteArray(), TSkipReason::Empty},
      {"text.jpg", QByteArray("these are words, not a photo\n"), TSkipReason::NotAnImage},
      {"cut.jpg", jpeg.left(jpeg.size() / 2), TSkipReason::Broken},
      {"cut.png", png.left(png.size() / 2), TSkipReason::Broken},
      {"bomb.png", PngBomb(), TSkipReason::TooLarge},
      {"gone.jpg", std::nullopt, TSkipReason::Vanished},
      {"pipe.jpg", std::nullopt, TSkipReason::Unreadable},
  };
  for (const TCase& c : cases) {
    const QString path = folder.filePath(c.Name);
    if (c.Bytes) WriteFile(path, *c.Bytes);
    const TPreparedPhoto photo = DecodePhoto(Native(path), 64);
    EXPECT_EQ(photo.Failure, std::optional(c.Reason)) << c.Name;
    EXPECT_TRUE(photo.Picture.isNull()) << c.Name;
  }
  // Root can read a file even with mode 0, so the unreadable case is checked only for other users.
  if (geteuid() != 0) {  // root reads every file
    const QString locked = folder.filePath("locked.jpg");
    WriteFile(locked, jpeg);
    chmod(Native(locked).constData(), 0);
    EXPECT_EQ(DecodePhoto(Native(locked), 64).Failure, std::optional(TSkipReason::Unreadable));
  }
}

// Expected sizes match the smallest of 1/8, 1/4, 1/2 and 1/1 whose short side reaches Side. Side
// 75 still fits 1/8 (100 × 75) but 76 needs 1/4 (200 × 150), and 301 needs full size. Nothing is
// scaled past 800 × 600, even for 900. FullWidth and FullHeight always report the original size.
TEST(DecodeJpegFile, DecodesAtTheSmallestScaleThatCoversTheSide) {
  QTemporaryDir folder;
  const QString path = folder.filePath("p.jpg");
  WriteFile(path, Encoded(Filled(800, 600, Red), "jpg"));
  const struct {
    int Side;
    QSize Decoded;
  } cases[] = {{60, {100, 75}},   {75, {100, 75}},   {76, {200, 150}},
               {300, {400, 300}}, {301, {800, 600}}, {900, {800, 600}}};
  for (const auto& c : cases) {
    const int fd = open(Native(path).constData(), O_RDONLY);
    const TScaledJpeg jpeg = DecodeJpegFile(fd, c.Side, 0);
    close(fd);
    EXPECT_EQ(jpeg.Picture.size(), c.Decoded) << c.Side;
    EXPECT_EQ(QSize(jpeg.FullWidth, jpeg.FullHeight), QSize(800, 600));
  }
}

// ---- the cache and the desktop's thumbnails ---------------------------------------------

TEST(PhotoCache, KeepsPrivateFilesFindsThemWhileTheFileIsUnchangedAndStaysInItsBound) {
  TFreshHome home;
  QTemporaryDir folder;
  const QString path = folder.filePath("p.png");
  WriteFile(path, Encoded(Filled(200, 100, Green), "png"));
  TPhotoFile file{Native(path), 100, 5, 1};
  const TPhotoCache cache;
  EXPECT_TRUE(cache.Folder().startsWith(home.Path() + "/.cache/tessaryn-puzzle"));
  // The folder already exists here with the default mode, so the 0700 checked below shows that
  // PreparePhoto tightens an existing folder.
  QDir().mkpath(cache.Folder());  // as a careless earlier program may have left it: 0755
  ASSERT_FALSE(PreparePhoto(file, 64, cache).Failure);

  struct stat info;
  ASSERT_EQ(stat(Native(cache.Folder()).constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  const QStringList entries = QDir(cache.Folder()).entryList(QDir::Files);
  ASSERT_EQ(entries.size(), 1);
  ASSERT_EQ(stat(Native(cache.Folder() + "/" + entries[0]).constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  EXPECT_FALSE(cache.Find(file, 64).isNull());
  // An entry serves only sides up to the one it was made for, and any change to MTimeNs makes it a
  // miss.
  EXPECT_TRUE(cache.Find(file, 65).isNull()) << "too small for a larger tile";
  TPhotoFile changed = file;
  changed.MTimeNs += 1;
  EXPECT_TRUE(cache.Find(changed, 64).isNull()) << "a changed file is a new photo";

  // Past its bound the entries used longest ago go.
  const TPhotoCache small(cache.Folder(), 3 * QFileInfo(cache.Folder() + "/" + entries[0]).size());
  for (int i = 0; i < 6; ++i) {
    TPhotoFile other{Native(folder.filePath(QString("o%1").arg(i))), i, i, quint64(i)};
    small.Keep(other, Filled(64, 64, Green));
    // Setting the times to i + 1 seconds makes o0 the oldest and o5 the newest, which Trim is
    // expected to go by.
    timespec old[2] = {{i + 1, 0}, {i + 1, 0}};
    utimensat(AT_FDCWD, small.EntryPath(other).constData(), old, 0);
  }
  small.Trim();
  EXPECT_LE(QDir(cache.Folder()).entryList(QDir::Files).size(), 3);
  EXPECT_FALSE(small.Find(TPhotoFile{Native(folder.filePath("o5")), 5, 5, 5}, 64).isNull())
      << "the newest stays";
  EXPECT_TRUE(small.Find(TPhotoFile{Native(folder.filePath("o0")), 0, 0, 0}, 64).isNull());
}

TEST(DesktopThumbnail, UsedWhenItRecordsTheFilesTimeAndIsLargeEnough) {
  TFreshHome home;
  QTemporaryDir folder;
  const QString path = folder.filePath("photo one.jpg");
  WriteFile(path, Encoded(Filled(600, 400, Red), "jpg"));
  struct stat info;
  ASSERT_EQ(stat(Native(path).constData(), &info), 0);
  // The nanosecond time is made from whole seconds only, matching the thumbnail's MTime, which is
  // written in seconds.
  const TPhotoFile file{Native(path), info.st_size, qint64(info.st_mtim.tv_sec) * 1000000000, 1};
  const QString thumbnails = home.Path() + "/.cache/thumbnails/large";
  QDir().mkpath(thumbnails);
  const QByteArray uri = ThumbnailUri(file.Path);
  // Everything but '/' is percent-encoded, so the space in "photo one.jpg" becomes %20.
  EXPECT_EQ(uri, "file://" + Native(folder.path()).toPercentEncoding("/") + "/photo%20one.jpg");
  const QString name =
      QString::fromLatin1(QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex() + ".png");
  // As thumbnailers write them: text chunks of the URI and the time after the header.
  const auto writeThumbnail = [&](qint64 mtime) {
    const QByteArray png = Encoded(Filled(256, 171, Blue), "png");
    WriteFile(thumbnails + "/" + name, png.left(33) + PngText("Thumb::URI", uri) +
                                           PngText("Thumb::MTime", QByteArray::number(mtime)) +
                                           png.mid(33));
  };
  writeThumbnail(info.st_mtim.tv_sec);
  EXPECT_TRUE(Near(DesktopThumbnail(file, 160).pixel(10, 10), Blue));
  // The thumbnail's short side is 171, enough for 160 but not for 172, and a thumbnail whose MTime
  // is 60 s older than the file must be rejected.
  EXPECT_TRUE(DesktopThumbnail(file, 172).isNull()) << "too small for that side";
  writeThumbnail(info.st_mtim.tv_sec - 60);
  EXPECT_TRUE(DesktopThumbnail(file, 160).isNull()) << "of an older version of the file";
}

// ---- the folder ---------------------------------------------------------------------------

namespace {

// A folder of PNG photos, each of its own colour, so a board tells which photos it shows.
struct TPhotoFolder {
  QTemporaryDir Dir;
  QString Path() const { return Dir.path(); }
  // Ten steps apart, so a JPEG of the cache still tells them apart.
  static QRgb ColourOf(int i) { return qRgb(i % 25 * 10, 40 + i / 25 * 10, 200); }
  void Add(int first, int count, const QString& sub = QString()) {
    QDir().mkpath(Dir.filePath(sub.isEmpty() ? "." : sub));
    // Widths of 12 to 18 pixels give the files different sizes as well as different colours.
    for (int i = first; i < first + count; ++i)
      WriteFile(Dir.filePath((sub.isEmpty() ? "" : sub + "/") + QString("p%1.png").arg(i)),
                Encoded(Filled(12 + i % 7, 9, ColourOf(i)), "png"));
  }
};

using TSkippedNames = std::set<std::pair<QString, TSkipReason>>;

// The skipped files of a status by their names, with why each was skipped.
TSkippedNames SkippedNames(const TFolderStatus& status) {
  TSkippedNames names;
  for (const TSkippedFile& file : status.Skipped)
    names.insert({QFileInfo(file.Path).fileName(), file.Reason});
  return names;
}

// Scan runs in the background; this waits until Scanning turns false before reading the status.
TFolderStatus ScannedStatus(TFolderScanner& scanner, const QString& folder) {
  scanner.Scan(folder);
  EXPECT_EVENTUALLY(!scanner.Status().Scanning);
  return scanner.Status();
}

// Which photos of a TPhotoFolder the set shows, by their colours; -1 for a built-in one.
std::vector<int> ShownPhotos(const TPhotoSource& set) {
  std::vector<int> shown;
  for (int k = 1; k <= 25; ++k) {
    const QImage photo = set.Photo(k, 32);
    EXPECT_FALSE(photo.isNull()) << k;
    const QRgb c = photo.pixel(photo.width() / 2, photo.height() / 2);
    const bool plain = Near(photo.pixel(1, 1), c) && Near(photo.pixel(photo.width() - 2, 1), c) &&
                       std::abs(qBlue(c) - 200) < 6 && qGreen(c) > 34;
    shown.push_back(plain ? (qRed(c) + 5) / 10 + 25 * ((qGreen(c) - 35) / 10) : -1);
  }
  return shown;
}

std::shared_ptr<const TPhotoSource> NextSet(TPhotoLibrary& library) {
  EXPECT_EVENTUALLY(library.NextReady());
  return library.TakeNext();
}

}  // namespace

// Nine photos are expected: p0–p4, the two same-size files, the non-UTF-8 name and
// folder.jpg/inside.jpg. The copy and both links add none, and the loops must not repeat any.
// notes.txt and .hidden.png are neither counted nor named as skipped.
TEST(FolderScanner, FollowsLinksOnceCountsContentsOnceAndNamesWhatItSkips) {
  TPhotoFolder folder;
  folder.Add(0, 3);
  folder.Add(3, 2, "holiday/beach");
  const QString dir = folder.Path();
  // The same content under another name, a hard link and a link to a file: one photo.
  QFile::copy(dir + "/p0.png", dir + "/copy of p0.png");
  ASSERT_EQ(link(Native(dir + "/p1.png").constData(), Native(dir + "/hard.png").constData()), 0);
  ASSERT_EQ(symlink("p2.png", Native(dir + "/soft.png").constData()), 0);
  // Two different files of one size are two photos.
  WriteFile(dir + "/same-size-a.png", Encoded(Filled(5, 5, Red), "png"));
  WriteFile(dir + "/same-size-b.png", Encoded(Filled(5, 5, Green), "png"));
  // Loops: a link to the folder itself and to its parent.
  ASSERT_EQ(symlink("..", Native(dir + "/holiday/up").constData()), 0);
  ASSERT_EQ(symlink(".", Native(dir + "/holiday/beach/here").constData()), 0);
  // A name that is no UTF-8, a subfolder named like a photo, files left out.
  WriteNative(Native(dir) + "/\xff\xfe-bytes.png", Encoded(Filled(7, 7, Blue), "png"));
  QDir().mkpath(dir + "/folder.jpg");
  WriteFile(dir + "/folder.jpg/inside.jpg", Encoded(Filled(9, 9, White), "jpg"));
  WriteFile(dir + "/notes.txt", "not a photo");
  WriteFile(dir + "/.hidden.png", Encoded(Filled(8, 8, White), "png"));
  WriteFile(dir + "/empty.png", QByteArray());
  WriteFile(dir + "/words.jpg", "not a photo at all");
  WriteFile(dir + "/bomb.png", PngBomb());
  ASSERT_EQ(mkfifo(Native(dir + "/pipe.jpg").constData(), 0600), 0);

  // In this mode the scanner reads each file's first bytes, which is how the empty, wrong,
  // oversized and pipe files are named before any decoding.
  TFolderScanner scanner(TFolderScanner::TContents::FirstBytesChecked);
  const TFolderStatus status = ScannedStatus(scanner, dir);
  EXPECT_TRUE(status.Exists);
  EXPECT_EQ(status.Photos, 5 + 2 + 1 + 1);
  EXPECT_EQ(SkippedNames(status), (TSkippedNames{{"empty.png", TSkipReason::Empty},
                                                 {"pipe.jpg", TSkipReason::Unreadable},
                                                 {"words.jpg", TSkipReason::NotAnImage},
                                                 {"bomb.png", TSkipReason::TooLarge}}));
  EXPECT_EQ(scanner.Files().size(), std::size_t(status.Photos));
  bool foundBytes = false;
  for (const TPhotoFile& file : scanner.Files())
    foundBytes = foundBytes || file.Path.endsWith("/\xff\xfe-bytes.png");
  EXPECT_TRUE(foundBytes) << "the name's own bytes are kept";

  // A folder that does not exist still gives a status, with Exists false.
  EXPECT_FALSE(ScannedStatus(scanner, dir + "/missing").Exists);
  unlink((Native(dir) + "/\xff\xfe-bytes.png").constData());  // QDir cannot name it to remove it
}

TEST(PhotoLibrary, GivesTheBuiltInPhotosWithoutAFolder) {
  TFreshHome home;
  TPhotoLibrary library;
  // Without a folder, a set is ready at once and holds only built-in photos.
  EXPECT_TRUE(library.NextReady());
  EXPECT_FALSE(library.Current()->OwnPhotos());
  const auto set = library.TakeNext();
  EXPECT_FALSE(set->OwnPhotos());
  EXPECT_EQ(set->Photo(1, 100), BuiltInPhotos()->Photo(1, 100));
}

TEST(PhotoLibrary, BuiltInPhotosCompleteABoardOfFewerThan25) {
  TFreshHome home;
  // The own photos shown must be min(count, 25), and each built-in one decodes to -1. So the
  // distinct values are the own photos plus one more whenever built-in ones fill the board.
  for (const int count : {0, 1, 12, 25, 30}) {
    TPhotoFolder folder;
    folder.Add(0, count);
    TPhotoLibrary library;
    library.SetLargestSide(48);
    library.SetFolder(folder.Path());
    const auto set = NextSet(library);
    EXPECT_EQ(library.Status().Photos, count);
    const std::vector<int> shown = ShownPhotos(*set);
    const auto own = std::count_if(shown.begin(), shown.end(), [](int i) { return i >= 0; });
    EXPECT_EQ(own, std::min(count, 25)) << count;
    EXPECT_EQ(set->OwnPhotos(), count > 0) << count;
    EXPECT_EQ(std::set<int>(shown.begin(), shown.end()).size(),
              std::size_t(own) + (own < 25 ? 1 : 0))
        << "no photo twice on a board of " << count;
    EXPECT_EQ(set->Photo(1, 48).size(),
              count ? QSize(48, 48) : BuiltInPhotos()->Photo(1, 48).size());
  }
}

TEST(PhotoLibrary, PreparesAtTheLargestSideTheGameDraws) {
  TFreshHome home;
  TPhotoFolder folder;
  folder.Add(0, 30);
  TPhotoLibrary library;
  library.SetLargestSide(40);
  library.SetFolder(folder.Path());
  EXPECT_EQ(NextSet(library)->Photo(1, 40).size(), QSize(40, 40));
  // A larger screen (or a higher device pixel ratio) asks for more: the next set is made anew.
  ASSERT_EVENTUALLY(library.NextReady());
  library.SetLargestSide(90);
  EXPECT_EQ(NextSet(library)->Photo(1, 90).size(), QSize(90, 90));
}

// Of 60 photos the first run shows 25, and the second run, a new TPhotoLibrary, must show 25
// others, so it reads what was shown from the state folder. The third game has only 10 unshown
// photos left and takes 15 from the next round.
TEST(PhotoLibrary, ConsecutiveGamesTakeUnshownPhotosAlsoInTheNextRun) {
  TFreshHome home;
  TPhotoFolder folder;
  folder.Add(0, 60);
  std::set<int> seen;
  const auto play = [&](TPhotoLibrary& library) {
    const std::vector<int> shown = ShownPhotos(*NextSet(library));
    return std::set<int>(shown.begin(), shown.end());
  };
  {
    TPhotoLibrary first;
    first.SetFolder(folder.Path());
    seen = play(first);
  }
  TPhotoLibrary second;  // the next run
  second.SetFolder(folder.Path());
  const std::set<int> next = play(second);
  for (const int photo : next) EXPECT_FALSE(seen.count(photo)) << photo << " shown again";
  seen.insert(next.begin(), next.end());
  EXPECT_EQ(seen.size(), 50u);
  // The third game uses up the last ten and begins a new round with 15 shown before.
  const std::set<int> third = play(second);
  int unseen = 0;
  for (const int photo : third) unseen += seen.count(photo) ? 0 : 1;
  EXPECT_EQ(unseen, 10);
  // The settings confirmed with the same folder keep the prepared set.
  ASSERT_EVENTUALLY(second.NextReady());
  QSignalSpy progress(&second, &TPhotoLibrary::NextProgressChanged);
  // Setting the same folder again must keep the ready set without a single progress signal.
  second.SetFolder(folder.Path());
  EXPECT_TRUE(second.NextReady());
  EXPECT_EQ(progress.count(), 0);
  struct stat info;
  const QString bags = home.Path() + "/.local/state/tessaryn-puzzle/photo-bags";
  const QStringList files = QDir(bags).entryList(QDir::Files);
  ASSERT_EQ(files.size(), 1);
  ASSERT_EQ(stat(Native(bags + "/" + files[0]).constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// Of 24 good files and 3 bad ones, only the 24 appear on the board, and each bad file is named
// with its reason.
TEST(PhotoLibrary, BrokenFilesAreReplacedAndNamed) {
  TFreshHome home;
  TPhotoFolder folder;
  folder.Add(0, 24);
  WriteFile(folder.Path() + "/words.jpg", "not a photo");
  WriteFile(folder.Path() + "/cut.png", Encoded(Quadrants(), "png").left(60));
  WriteFile(folder.Path() + "/bomb.png", PngBomb());
  TPhotoLibrary library;
  library.SetFolder(folder.Path());
  const auto set = NextSet(library);
  const std::vector<int> shown = ShownPhotos(*set);
  EXPECT_EQ(std::count_if(shown.begin(), shown.end(), [](int i) { return i >= 0; }), 24);
  const TFolderStatus status = library.Status();
  EXPECT_EQ(status.Photos, 24);
  EXPECT_EQ(SkippedNames(status), (TSkippedNames{{"words.jpg", TSkipReason::NotAnImage},
                                                 {"cut.png", TSkipReason::Broken},
                                                 {"bomb.png", TSkipReason::TooLarge}}));
}

TEST(PhotoLibrary, AFolderThatGoesAwayGivesBuiltInPhotosUntilItComesBack) {
  TFreshHome home;
  TPhotoFolder source;
  source.Add(0, 30);
  QTemporaryDir media;
  const QString stick = media.filePath("stick");
  const auto plugIn = [&] {
    QDir().mkpath(stick);
    for (const QString& name : QDir(source.Path()).entryList(QDir::Files))
      QFile::copy(source.Path() + "/" + name, stick + "/" + name);
  };
  plugIn();
  TPhotoLibrary library;
  library.SetFolder(stick);
  ASSERT_EVENTUALLY(library.Status().Photos == 30 && !library.Status().Scanning);
  // The folder is removed after scanning has finished, while the next set is being prepared. That
  // set must still have all 25 photos, and the status must then report the folder missing.
  ASSERT_TRUE(QDir(stick).removeRecursively());  // while the next set is prepared
  const auto during = NextSet(library);
  for (int k = 1; k <= 25; ++k) EXPECT_FALSE(during->Photo(k, 32).isNull()) << k;
  EXPECT_FALSE(library.Status().Exists);
  // Once the folder is gone the next set is built-in, but Folder() still gives the chosen path.
  EXPECT_FALSE(NextSet(library)->OwnPhotos());
  EXPECT_EQ(library.Folder(), stick) << "the choice stays";

  plugIn();
  library.TakeNext();  // notices the folder back
  EXPECT_TRUE(library.Status().Exists);
  EXPECT_TRUE(NextSet(library)->OwnPhotos());
}
