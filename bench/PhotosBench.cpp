// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <benchmark/benchmark.h>
#include <dirent.h>
#include <jpeglib.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "bench/BenchGame.h"
#include "bench/PhotoFolders.h"
#include "photos/FolderWalk.h"
#include "photos/PhotoCache.h"
#include "photos/PhotoLibrary.h"
#include "photos/PreparePhoto.h"

namespace {

// The side a tile of a 1920 x 1080 screen is drawn at.
constexpr int TileSide = 199;

QTemporaryDir& Scratch() {
  static QTemporaryDir dir;
  return dir;
}

// 25 photos of 6000 × 4000, as a 24-megapixel camera takes them.
const QString& CameraFolder() {
  static const QString folder = [] {
    const QString path = Scratch().filePath(QStringLiteral("camera"));
    WritePhotoFolder(path, 25, 6000, 4000);
    return path;
  }();
  return folder;
}

std::vector<TPhotoFile> FilesOf(const QString& folder) {
  std::vector<TPhotoFile> files;
  TFolderWalk walk;
  walk.OnPhoto = [&](const TPhotoFile& file) { files.push_back(file); };
  const std::atomic<bool> never{false};
  walk.Run(QFile::encodeName(folder), never);
  return files;
}

// 10,000 small files in 20 folders, each of its own size (as photos are).
const QString& LargeFolder() {
  static const QString folder = [] {
    const QString path = Scratch().filePath(QStringLiteral("many"));
    for (int i = 0; i < 10000; ++i) {
      const QString sub = path + QStringLiteral("/%1").arg(i / 500);
      if (i % 500 == 0) QDir().mkpath(sub);
      QFile file(sub + QStringLiteral("/IMG_%1.jpg").arg(i));
      if (!file.open(QIODevice::WriteOnly)) std::abort();
      file.write(QByteArray(64 + i, 'x'));
    }
    return path;
  }();
  return folder;
}

// What the GUI thread spends on a new game whose photos were prepared in the
// background: taking the set and building the board from it (BM_BuildBoard's work
// with the built-in photos).
void BM_NewGameFromPreparedFolder(benchmark::State& state) {
  UseScratchCache();
  TPhotoLibrary library;
  library.SetLargestSide(TileSide);
  library.SetFolder(CameraFolder());
  TBenchGame bench;
  for (auto _ : state) {
    state.PauseTiming();
    WaitUntil([&] { return library.NextReady(); });
    state.ResumeTiming();
    bench.Carousel.Photos = library.TakeNext();
    bench.Game.BuildBoard();
  }
  if (!bench.Carousel.Photos->OwnPhotos()) state.SkipWithError("the folder's photos were not used");
}
BENCHMARK(BM_NewGameFromPreparedFolder)->Unit(benchmark::kMillisecond)->Iterations(10);

// The event loop while a folder of 25 camera photos is scanned and prepared from
// nothing, as when the player has just chosen it: a timer asks to run every
// millisecond, and the longest wait between two of its runs is the figure.
void BM_EventLoopWhilePreparingAFolder(benchmark::State& state) {
  double longest = 0;
  CameraFolder();  // written before any clock starts
  for (auto _ : state) {
    UseScratchCache();
    // Cold: nothing an earlier repetition prepared is found in the cache.
    QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
         QStringLiteral("/tessaryn-puzzle"))
        .removeRecursively();
    TPhotoLibrary library;
    library.SetLargestSide(TileSide);
    QElapsedTimer clock;
    qint64 last = 0, gap = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
      const qint64 now = clock.nsecsElapsed();
      gap = std::max(gap, now - last);
      last = now;
    });
    clock.start();
    tick.start(1);
    library.SetFolder(CameraFolder());
    WaitUntil([&] { return library.NextReady() && library.NextPrepared() == 25; });
    const qint64 end = clock.nsecsElapsed();
    longest = double(std::max(gap, end - last)) / 1e6;
  }
  state.counters["longest_gap_ms"] = longest;
}
BENCHMARK(BM_EventLoopWhilePreparingAFolder)->Unit(benchmark::kMillisecond)->Iterations(1);

// The 25 photos prepared from nothing (no cache, no thumbnails) on the library's
// worker threads, CPU time of all threads.
void BM_PrepareFolderCold(benchmark::State& state) {
  UseScratchCache();
  const std::vector<TPhotoFile> files = FilesOf(CameraFolder());
  QThreadPool workers;
  workers.setMaxThreadCount(QThread::idealThreadCount());
  for (auto _ : state) {
    state.PauseTiming();
    QTemporaryDir cacheFolder;
    const TPhotoCache cache(cacheFolder.path(), qint64(1) << 30);
    state.ResumeTiming();
    for (const TPhotoFile& file : files)
      workers.start(
          [&cache, &file] { benchmark::DoNotOptimize(PreparePhoto(file, TileSide, cache)); });
    workers.waitForDone();
  }
}
BENCHMARK(BM_PrepareFolderCold)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(2);

// The floor: the same 25 files through libjpeg-turbo at 1/8, nothing else.
void BM_Floor25JpegDecodesAtOneEighth(benchmark::State& state) {
  const std::vector<TPhotoFile> files = FilesOf(CameraFolder());
  QThreadPool workers;
  workers.setMaxThreadCount(QThread::idealThreadCount());
  for (auto _ : state) {
    for (const TPhotoFile& file : files)
      workers.start([&file] {
        FILE* input = std::fopen(file.Path.constData(), "rb");
        if (!input) return;
        jpeg_decompress_struct info;
        jpeg_error_mgr errors;
        info.err = jpeg_std_error(&errors);
        jpeg_create_decompress(&info);
        jpeg_stdio_src(&info, input);
        jpeg_read_header(&info, TRUE);
        info.scale_num = 1;
        info.scale_denom = 8;
        info.out_color_space = JCS_RGB;
        jpeg_start_decompress(&info);
        std::vector<unsigned char> pixels(std::size_t(info.output_width) * info.output_height * 3);
        while (info.output_scanline < info.output_height) {
          JSAMPROW row = pixels.data() + std::size_t(info.output_scanline) * info.output_width * 3;
          jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
        jpeg_destroy_decompress(&info);
        std::fclose(input);
        benchmark::DoNotOptimize(pixels.data());
      });
    workers.waitForDone();
  }
}
BENCHMARK(BM_Floor25JpegDecodesAtOneEighth)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(2);

// A scan as the scanner runs it on its thread, until it reports the end.
void ScanWith(benchmark::State& state, TFolderScanner::TContents contents) {
  const QString folder = LargeFolder();
  TFolderScanner scanner(contents);
  for (auto _ : state) {
    scanner.Scan(folder);
    WaitUntil([&] { return !scanner.Status().Scanning; });
    // The files hold no picture, so a scan that reads them skips them all.
    if (scanner.Files().size() + scanner.Status().Skipped.size() != 10000)
      state.SkipWithError("not every file found");
  }
}

// The games' scan: names, sizes and times, the contents of equal sizes compared.
void BM_ScanFolder(benchmark::State& state) { ScanWith(state, TFolderScanner::TContents::Unread); }
BENCHMARK(BM_ScanFolder)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The settings line's scan, which also reads each file's first bytes.
void BM_ScanFolderAndCheckFiles(benchmark::State& state) {
  ScanWith(state, TFolderScanner::TContents::FirstBytesChecked);
}
BENCHMARK(BM_ScanFolderAndCheckFiles)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

int BareWalk(const QByteArray& folder) {
  DIR* listing = opendir(folder.constData());
  if (!listing) return 0;
  int files = 0;
  while (const dirent* entry = readdir(listing)) {
    if (entry->d_name[0] == '.') continue;
    struct stat info;
    if (fstatat(dirfd(listing), entry->d_name, &info, 0) != 0) continue;
    if (S_ISDIR(info.st_mode))
      files += BareWalk(folder + '/' + entry->d_name);
    else
      ++files;
  }
  closedir(listing);
  return files;
}

void BM_BareReaddirStatWalk(benchmark::State& state) {
  const QByteArray folder = QFile::encodeName(LargeFolder());
  for (auto _ : state) benchmark::DoNotOptimize(BareWalk(folder));
}
BENCHMARK(BM_BareReaddirStatWalk)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
