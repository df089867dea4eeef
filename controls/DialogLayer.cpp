// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/DialogLayer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPainter>
#include <QPushButton>

#include "controls/ControlAccessibility.h"
#include "controls/DialogBase.h"
#include "media/FuncUnit.h"
#include "media/ScreenPlacement.h"

namespace {

constexpr TColor TitleTopColor = 0x6C5E55;
constexpr TColor TitleBottomColor = 0x3B302E;
constexpr TColor FrameColor = 0x2E303B;

}  // namespace

TDialogLayer::TDialogLayer(QWidget& window, QDialog& dialog)
    : TWindowCover(&window),
      Dialog(&dialog),
      DialogParent(dialog.parentWidget()),
      DialogFlags(dialog.windowFlags()),
      DialogFilled(dialog.autoFillBackground()),
      FocusBefore(QApplication::focusWidget()),
      Backdrop(window.grab()) {
  InstallControlAccessibility();
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAccessibleName(dialog.windowTitle());
  // A sub-window: Tab and Backtab go round the dialog's controls only.
  dialog.setParent(this, Qt::SubWindow);
  // A window gets its background from the platform; a child paints its own.
  dialog.setAutoFillBackground(true);
  dialog.installEventFilter(this);
  show();
  raise();
}

TDialogLayer::~TDialogLayer() {
  if (!Dialog) return;
  Dialog->removeEventFilter(this);
  // The keyboard goes back to where it was before the dialog hides, so that Qt
  // never hands it on to a control of the window beneath.
  if (FocusBefore && FocusBefore->isVisible())
    FocusBefore->setFocus(Qt::OtherFocusReason);
  else if (QWidget* focus = parentWidget()->focusWidget(); focus && isAncestorOf(focus))
    focus->clearFocus();
  Dialog->hide();
  Dialog->setAutoFillBackground(DialogFilled);
  Dialog->setParent(DialogParent, DialogFlags);
}

int TDialogLayer::Exec() { return Dialog ? Dialog->exec() : int(QDialog::Rejected); }

void TDialogLayer::Centre() {
  if (!Dialog) return;
  Dialog->move(CentredIn(rect(), Dialog->size()));
  update();
}

// The keyboard goes where it goes in a window of its own: to the default push
// button (a message box's), else to the first control that takes Tab, else to
// the dialog itself (its game buttons take Return and Esc through the dialog).
void TDialogLayer::FocusDialog() {
  if (!Dialog) return;
  for (QPushButton* button : Dialog->findChildren<QPushButton*>())
    if (button->isDefault() && button->isVisible() && button->isEnabled()) {
      button->setFocus(Qt::ActiveWindowFocusReason);
      return;
    }
  for (QWidget* next = Dialog->nextInFocusChain(); next && next != Dialog;
       next = next->nextInFocusChain())
    if (Dialog->isAncestorOf(next) && next->isVisibleTo(Dialog) && next->isEnabled() &&
        (next->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) {
      next->setFocus(Qt::ActiveWindowFocusReason);
      return;
    }
  Dialog->setFocus(Qt::ActiveWindowFocusReason);
}

bool TDialogLayer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Dialog) {
    if (event->type() == QEvent::Show) {
      Centre();
      FocusDialog();
    } else if (event->type() == QEvent::Resize) {
      Centre();
    }
  } else if (watched == parentWidget() && event->type() == QEvent::Close) {
    // A modal dialog holds the window's close back until it is answered.
    event->ignore();
    return true;
  }
  return TWindowCover::eventFilter(watched, event);
}

void TDialogLayer::resizeEvent(QResizeEvent* event) {
  TWindowCover::resizeEvent(event);
  Centre();
}

void TDialogLayer::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  painter.drawPixmap(0, 0, Backdrop);
  if (!Dialog) return;
  const QRect dialog = Dialog->geometry();
  const QRect title(dialog.left(), dialog.top() - TitleHeight, dialog.width(), TitleHeight);
  FillVerticalGradient(painter, title, TitleTopColor, TitleBottomColor);
  painter.setPen(ColorOf(FrameColor));
  painter.drawRect(title.united(dialog).adjusted(-1, -1, 0, 0));
  painter.setFont(TProgramDialog::DialogFont(13, true));
  painter.setPen(Qt::white);
  painter.drawText(title.adjusted(6, 0, -6, 0), Qt::AlignCenter | Qt::TextSingleLine,
                   Dialog->windowTitle());
}
