// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include "game/GameRules.h"
#include "game/PhotoCarousel.h"
#include "game/RandomSource.h"

// Every override of this host does nothing, so a game played on it makes no sound and keeps no
// clock, background or result.
class TQuietHost : public TGameHost {
 public:
  void ShowPlaying(bool) override {}
  void PlaySnap() override {}
  void PlayShot() override {}
  void PlayFinale() override {}
  void PlayMusic() override {}
  void StopAllSounds() override {}
  void ResetClock() override {}
  void SetClockRunning(bool) override {}
  void DrawBackground() override {}
  void RecordResult() override {}
  void ShowPaused(bool) override {}
};

// The play area of a 1920 x 1080 screen.
struct TBenchGame {
  QWidget PlayArea;
  TQuietHost Host;
  TPhotoCarousel Carousel;
  TClockSeededRandom Random;
  // Members are built in declaration order, so Host, Carousel, Random and PlayArea exist before
  // Game is built with references to them.
  TGame Game{Host, Carousel, Random, &PlayArea};
  TBenchGame() {
    PlayArea.resize(1920, 1039);
    QImage background(1920, 1039, QImage::Format_RGB32);
    background.fill(Qt::black);
    // The carousel's frame comes from a plain black picture of the play area's size, and it is
    // built before the targets are shuffled.
    Carousel.BuildCarouselFrame(background);
    Game.ShuffleTargets();
  }
};
