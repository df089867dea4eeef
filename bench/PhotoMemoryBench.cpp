// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The peak memory of one process that builds a board, each run a process of its own
// (the peak only ever rises): "builtin" with the built-in photos, "prepare DIR" with the
// photos of DIR prepared by the library first; "make DIR" writes 25 photos of
// 8000 × 6000 (48 megapixels) into DIR. scripts/bench alternates the two and prints
// the difference of their medians.
#include <sys/resource.h>

#include <QApplication>
#include <cstdio>
#include <cstring>

#include "app/TessarynApplication.h"
#include "bench/BenchGame.h"
#include "bench/PhotoFolders.h"
#include "photos/PhotoLibrary.h"

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "make") == 0) {
    WritePhotoFolder(QString::fromLocal8Bit(argv[2]), 25, 8000, 6000);
    return 0;
  }
  const bool prepare = argc == 3 && std::strcmp(argv[1], "prepare") == 0;
  if (!prepare && !(argc == 2 && std::strcmp(argv[1], "builtin") == 0)) {
    std::fprintf(stderr, "usage: %s make DIR | builtin | prepare DIR\n", argv[0]);
    return 2;
  }
  UseScratchCache();
  QApplication application(argc, argv);
  LoadProgramFonts();
  TBenchGame bench;
  TPhotoLibrary library;
  if (prepare) {
    library.SetLargestSide(199);
    library.SetFolder(QString::fromLocal8Bit(argv[2]));
    WaitUntil([&] { return library.NextReady(); });
    bench.Carousel.Photos = library.TakeNext();
    if (!bench.Carousel.Photos->OwnPhotos()) return 1;
  }
  bench.Game.BuildBoard();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak memory KB %ld\n", usage.ru_maxrss);
  return 0;
}
