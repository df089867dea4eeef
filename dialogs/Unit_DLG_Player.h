// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

#include <functional>
#include <optional>
#include "controls/DialogBase.h"
#include "controls/Shape.h"
#include "controls/TrovDsgCtrls.h"
#include "controls/TrovGameButton.h"

// The new game dialog: the player's name, typed or chosen from the
// names already stored. Accepted means PlayerData exists with Name and Datum.
// While the next game's photos are still being prepared, Start waits for them:
// a busy cursor and the progress in the dialog's text, the event loop running
// and Cancel still at hand.
class TDLG_Player : public TProgramDialog {
  Q_OBJECT
 public:
  explicit TDLG_Player(QWidget* owner = nullptr);
  ~TDLG_Player() override;

  // How many of the next game's 25 photos are prepared while some are still
  // missing; nothing once all are ready. Unset: nothing to wait for.
  std::function<std::optional<int>()> PhotosPending;
  bool WaitingForPhotos() const { return Waiting; }
  // The photos have progressed: the owner connects its library here.
  void PhotosProgressed();

  // Components, back to front (Image_Back comes from the dialog base).
  TShape Shape1{this, {16, 16, 328, 161}, 0xE6E8EC, 0x2E303B};
  QLabel* Label_Text = nullptr;
  QLabel* Label_Name = nullptr;
  TTrovDsgComboBox ComboBox_Name{this};
  TTrovGameButton Button_Start{this};
  TTrovGameButton Button_Cancel{this};

  void FormCreate();
  void Button_StartClick();
  void Button_CancelClick();

 private:
  void FillNames();
  QString EnteredName() const;
  bool NameIsValid();
  void StorePlayer();
  std::optional<int> PendingPhotos() const;
  void WaitForPhotos();
  void StopWaiting();
  bool Waiting = false;
};

// The text without the blanks and control characters at both ends.
QString TrimBlanks(const QString& text);
