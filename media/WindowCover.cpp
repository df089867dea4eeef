// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "media/WindowCover.h"

#include <QEvent>

namespace {

bool IsInput(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Without a window the cover is a top-level widget of its own. With one, it takes the window's
// rect and watches the window for resizes.
TWindowCover::TWindowCover(QWidget* window) : QWidget(window) {
  if (!window) return;
  setGeometry(window->rect());
  window->installEventFilter(this);
}

TWindowCover::~TWindowCover() {
  if (QWidget* window = parentWidget()) window->removeEventFilter(this);
}

// The cover's own handlers see the event first; what they leave ends here.
bool TWindowCover::event(QEvent* event) {
  // The cover's handlers run first. Keys, buttons, wheel and context-menu events are then accepted
  // and reported handled, so Qt does not pass them on to the parent. Pointer moves are not caught
  // here.
  const bool handled = QWidget::event(event);
  if (!IsInput(event->type())) return handled;
  event->accept();
  return true;
}

bool TWindowCover::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize)
    setGeometry(parentWidget()->rect());
  return QWidget::eventFilter(watched, event);
}
