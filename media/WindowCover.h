// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// A child that lies over the whole of its window, above the window's content,
// so that the desktop sees one window only: it takes the window's size on
// every change and keeps from the window every key and click that its own
// widgets leave, as a modal window would. Without a window it is a window of
// its own.
class TWindowCover : public QWidget {
  Q_OBJECT
 public:
  explicit TWindowCover(QWidget* window);
  ~TWindowCover() override;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};
