// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include "media/WindowCover.h"

// A Wayland client cannot place a window of its own, and each compositor puts a
// dialog somewhere else (the top left, a random spot, under the full-screen
// main window), or takes the full-screen state from the main window for it.
// There a modal dialog is shown inside the window it belongs to: a layer over
// the whole window, showing the window's picture as it was, with the dialog
// centred on it under a strip with its title. The layer takes the keyboard and
// keeps every key and click from the window beneath, as a modal window would;
// Tab stays inside the dialog. Layers stack: a question asked from a dialog
// lies over the dialog's layer.
class TDialogLayer : public TWindowCover {
  Q_OBJECT
 public:
  // Makes the dialog a child of a new layer over the window; the destructor
  // makes it a window of its own again.
  TDialogLayer(QWidget& window, QDialog& dialog);
  ~TDialogLayer() override;
  TDialogLayer(const TDialogLayer&) = delete;
  TDialogLayer& operator=(const TDialogLayer&) = delete;

  // Runs the dialog's own modal loop in the layer; answers its result.
  int Exec();

  // The height of the title strip over the dialog.
  static constexpr int TitleHeight = 22;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Centre();
  void FocusDialog();

  QPointer<QDialog> Dialog;
  QWidget* const DialogParent;
  const Qt::WindowFlags DialogFlags;
  const bool DialogFilled;
  QPointer<QWidget> FocusBefore;
  QPixmap Backdrop;  // the window when the dialog opened
};
