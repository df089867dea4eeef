// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "media/Unit_Form_Intro.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include "media/FuncUnit.h"
#include "media/ScreenCursor.h"
#include "media/ScreenPlacement.h"

// Drawn inside the main window, over its content: the desktop never sees a
// second surface, which could take the full-screen state from the main window
// or show up in a taskbar.
TForm_Intro::TForm_Intro(QWidget* owner) : TWindowCover(owner) {
  setWindowTitle(QStringLiteral("Intro"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::StrongFocus);
  // A coarse timer may fire early and cut the intro short.
  Timer_Blend.setTimerType(Qt::PreciseTimer);
  Timer_Blend.setInterval(33);
  connect(&Timer_Blend, &QTimer::timeout, this, [this] { Timer_BlendTimer(); });
  FormCreate();
}

TForm_Intro::~TForm_Intro() { ResetScreenCursor(); }

void TForm_Intro::FormCreate() {
  if (!parentWidget())
    if (const QScreen* screen = ScreenOfOwner(nullptr)) setGeometry(screen->geometry());
  SetScreenCursor(Qt::BlankCursor);
  LoadJpgResource(FireImage, QStringLiteral("FIRE"));
  BlendedImage = QImage(FireImage.size(), QImage::Format_RGB888);
  BlendedImage.fill(Qt::black);
  BlendLevel = 255;
  SkipRequested = false;
  Timer_Blend.start();
  DrawCanvas();
}

// Black, the logo, and the fire as far as it has faded in; drawn again when the
// owner's size changes.
void TForm_Intro::DrawCanvas() {
  Image_Intro = QImage(size(), QImage::Format_RGB32);
  Image_Intro.fill(Qt::black);
  QImage logo;
  LoadJpgResource(logo, QStringLiteral("TESSARYN"));
  QPainter painter(&Image_Intro);
  painter.drawImage(LogoPosition(logo.size()), logo);
  if (BlendLevel < 255) painter.drawImage(FirePosition(), BlendedImage);
}

QPoint TForm_Intro::LogoPosition(QSize logo) const {
  return {width() / 2 - logo.width() / 2, logo.height() + y()};
}

QPoint TForm_Intro::FirePosition() const {
  return {width() / 2 - BlendedImage.width() / 2, height() - BlendedImage.height()};
}

void TForm_Intro::Timer_BlendTimer() {
  BlendLevel = std::max(BlendLevel - 2, 2);
  if (BlendLevel <= 2 || SkipRequested) {
    Timer_Blend.stop();
    if (OnFinished) OnFinished(&Timer_Blend);
    return;
  }
  BlendBitmaps(BlendedImage, FireImage, BlendLevel);
  if (Image_Intro.size() != size()) DrawCanvas();
  {
    QPainter painter(&Image_Intro);
    painter.drawImage(FirePosition(), BlendedImage);
  }
  repaint();
}

void TForm_Intro::paintEvent(QPaintEvent*) {
  if (Image_Intro.size() != size()) DrawCanvas();
  QPainter painter(this);
  painter.drawImage(0, 0, Image_Intro);
}

// Shown, it has the keyboard: Esc is for the intro, and no key reaches the
// main window beneath.
void TForm_Intro::showEvent(QShowEvent* event) {
  TWindowCover::showEvent(event);
  setFocus(Qt::OtherFocusReason);
}

// Hidden on its way out: the pointer comes back at once, even if a dialog opens
// before the form itself is gone, and the keyboard goes back to the owner.
void TForm_Intro::hideEvent(QHideEvent* event) {
  ResetScreenCursor();
  clearFocus();
  TWindowCover::hideEvent(event);
}

// Every key counts, and none goes further (the cover keeps them from the owner).
void TForm_Intro::keyPressEvent(QKeyEvent* event) {
  SkipRequested = event->key() == Qt::Key_Escape;
}
