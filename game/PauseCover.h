// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QLabel>
#include <QPoint>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "media/Colors.h"

class TPuzzleMemo;

// What the board shows while a game pauses: the backs of all its tiles, face
// up or not, so that a pause is no free look, and a caption across the middle
// row. It lies over the tiles and takes every press on the board, so none
// reaches a tile; a click on it goes on with the game.
class TPauseCover final : public QWidget {
  Q_OBJECT
 public:
  explicit TPauseCover(QWidget* boardParent);

  std::function<void()> OnClick;

  // The caption ("Pause") is what screen readers read; the line below it,
  // how to go on, is its description.
  QLabel Label_Caption{this};
  QLabel Label_GoOn{this};
  void SetTexts(const QString& caption, const QString& goOn);

  // Takes the board's present cells and backs and shows itself above them.
  void CoverBoard(const std::array<TPuzzleMemo*, 25>& board);

  // The band has the menu bar's gradient and the caption the title's colour.
  static constexpr TColor BandTopColor = 0xB7BDC8;
  static constexpr TColor BandBottomColor = 0x555E6C;
  static constexpr TColor CaptionColor = 0x2E303B;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  struct TBack {
    QPoint At;  // in the cover's own coordinates
    QImage Picture;
  };
  std::vector<TBack> Backs;
  QRect Band() const;  // across the middle row of tiles
};
