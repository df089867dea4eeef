// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QScrollBar>
#include <QTimer>
#include <functional>

#include "controls/DialogBase.h"
#include "controls/Shape.h"
#include "controls/TrovDsgCtrls.h"
#include "controls/TrovGameButton.h"
#include "controls/VistaQuadCheckBox.h"
#include "persistence/PhotoStore.h"
#include "photos/PhotoLibrary.h"

// The settings dialog: sound effects, background music, output volume and
// language; below the buttons, the group of the photos: built-in or a folder's.
// Accepted means SetupData and PhotoChoice hold the new settings and they are
// saved; applying them (volume, language, hints, photos) is the caller's part.
class TDLG_Setup : public TProgramDialog {
  Q_OBJECT
 public:
  explicit TDLG_Setup(QWidget* owner = nullptr);

  // Components, back to front (Image_Back comes from the dialog base).
  TShape Shape1{this, {16, 16, 281, 201}, 0xE6E8EC, 0x2E303B};
  QLabel* Label_Lang = nullptr;
  TTrovDsgComboBox ComboBox_Lang{this};
  TVistaQuadCheckBox CheckBox_Sound{this};
  TVistaQuadCheckBox CheckBox_Music{this};
  QLabel* Label_Volume_Caption = nullptr;
  QScrollBar ScrollBar_Volume{Qt::Horizontal, this};
  QLabel* Label_Volume = nullptr;
  TTrovGameButton Button_OK{this};
  TTrovGameButton Button_Cancel{this};
  QTimer Timer1{this};
  // The photos group: the dialog grows downward by it, the controls above stay.
  TShape Shape2{this, {16, 272, 281, 136}, 0xE6E8EC, 0x2E303B};
  QLabel* Label_Photos = nullptr;
  TTrovDsgComboBox ComboBox_Photos{this};  // 0 built-in photos, 1 a folder's
  QLabel* Label_Folder = nullptr;          // the folder, elided in the middle
  TTrovGameButton Button_Folder{this};
  QLabel* Label_FolderStatus = nullptr;  // what the folder gives; skipped files on hover
  TFolderScanner Scanner{TFolderScanner::TContents::FirstBytesChecked, this};

  // Asks the player for a folder, starting at start; empty when none was
  // chosen. The desktop's folder chooser; tests put their answer here.
  std::function<QString(const QString& start)> ChooseFolder;
  // What OK stores for the photos.
  const TPhotoChoice& ChosenPhotos() const { return Chosen; }

  void FormCreate();
  void ScrollBar_VolumeChange();
  void Timer1Timer();
  void Button_OKClick();
  void Button_CancelClick();
  void ComboBox_PhotosChange();
  void Button_FolderClick();
  void ScannerChanged();

 private:
  void SetUpComboBox(TTrovDsgComboBox& box, int top);
  void SetUpCheckBox(TVistaQuadCheckBox& box, int top);
  void SetUpPhotosGroup();
  QString DesktopFolderChooser(const QString& start);
  // Takes the folder, shows it and starts reading what it gives.
  void UseFolder(const QString& folder);
  void ShowFolder();
  TPhotoChoice Chosen;
};
