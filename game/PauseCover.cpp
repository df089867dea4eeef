// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/PauseCover.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "controls/ControlAccessibility.h"
#include "controls/PuzzleMemo.h"
#include "game/GameRules.h"
#include "media/FuncUnit.h"

TPauseCover::TPauseCover(QWidget* boardParent) : QWidget(boardParent) {
  hide();
  for (QLabel* label : {&Label_Caption, &Label_GoOn}) {
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);  // a click goes to the cover
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ColorOf(CaptionColor));
    label->setPalette(palette);
  }
}

void TPauseCover::SetTexts(const QString& caption, const QString& goOn) {
  Label_Caption.setText(caption);
  Label_Caption.setAccessibleName(caption);
  Label_Caption.setAccessibleDescription(goOn);
  Label_GoOn.setText(goOn);
}

void TPauseCover::CoverBoard(const std::array<TPuzzleMemo*, 25>& board) {
  QRect area;
  for (const TPuzzleMemo* tile : board)
    if (tile) area = area.united(tile->geometry());
  Backs.clear();
  for (const TPuzzleMemo* tile : board)
    if (tile) Backs.push_back({tile->pos() - area.topLeft(), tile->PlainBack()});
  setGeometry(area);
  raise();
  const bool announce = isHidden();
  show();
  update();
  // A screen reader hears the caption as it would a control taking the focus.
  if (announce) NotifyAccessibleFocus(&Label_Caption);
}

// The middle row's cells with half of the gaps around them: the board has five
// rows of equal tiles and four equal gaps.
QRect TPauseCover::Band() const {
  const int gap = TBoardGeometry::Gap;
  const int tile = (height() - 4 * gap) / 5;
  return {0, 2 * (tile + gap) - gap / 2, width(), tile + gap};
}

void TPauseCover::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const QRect band = Band();
  QFont caption = ProgramFont(QStringLiteral("Arial"), 10, true);
  caption.setPixelSize(std::max(12, band.height() * 2 / 5));
  Label_Caption.setFont(caption);
  QFont goOn = ProgramFont(QStringLiteral("Arial"), 10);
  goOn.setPixelSize(std::max(11, band.height() / 8));
  Label_GoOn.setFont(goOn);
  const int captionHeight = band.height() * 5 / 8;
  Label_Caption.setGeometry(band.left(), band.top(), band.width(), captionHeight);
  Label_GoOn.setGeometry(band.left(), band.top() + captionHeight, band.width(),
                         band.height() - captionHeight);
}

// The gaps between the tiles stay transparent: the play area shows through.
void TPauseCover::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  for (const TBack& back : Backs) painter.drawImage(back.At, back.Picture);
  FillVerticalGradient(painter, Band(), BandTopColor, BandBottomColor);
}

void TPauseCover::mousePressEvent(QMouseEvent* event) { event->accept(); }

void TPauseCover::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

void TPauseCover::mouseReleaseEvent(QMouseEvent* event) {
  if (rect().contains(event->position().toPoint()) && OnClick) OnClick();
}
