// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/Unit_DLG_Setup.h"

#include <QFileDialog>
#include <QFontMetrics>
#include <QStandardPaths>

#include "controls/MessageBoxes.h"
#include "controls/PlainText.h"
#include "dialogs/PhotoFolderStatus.h"
#include "localization/Unit_Language.h"
#include "persistence/SQLUtils.h"
#include "persistence/VarUnit.h"

namespace {

constexpr TColor PanelColor = 0xE6E8EC;
constexpr TColor TextColor = 0x000000;

}  // namespace

TDLG_Setup::TDLG_Setup(QWidget* owner) : TProgramDialog(owner, {313, 424}) {
  // The labels are transparent: they stand on Shape1, whose fill is their background.
  Label_Lang = AddLabel({32, 30, 0, 0}, LblLanguage, TextColor);

  SetUpComboBox(ComboBox_Lang, 48);

  SetUpCheckBox(CheckBox_Sound, 93);
  SetUpCheckBox(CheckBox_Music, 121);

  Label_Volume_Caption = AddLabel({32, 158, 0, 0}, LblVolume, TextColor);

  ScrollBar_Volume.setGeometry(32, 178, 225, 17);
  ScrollBar_Volume.setRange(0, 100);
  ScrollBar_Volume.setSingleStep(1);
  // A click beside the thumb moves one step, as the thumb has no page size.
  ScrollBar_Volume.setPageStep(1);
  // Qt's scroll bars count the arrow keys backwards; Right and End mean louder here.
  ScrollBar_Volume.setInvertedControls(false);
  ScrollBar_Volume.setFocusPolicy(Qt::StrongFocus);

  Label_Volume = AddLabel({264, 179, 0, 0}, QString(), TextColor);
  // Screen readers name the combo box and the bar by their captions.
  Label_Lang->setBuddy(&ComboBox_Lang);
  Label_Volume_Caption->setBuddy(&ScrollBar_Volume);

  SetUpButton(Button_OK, {96, 230, 90, 28}, QStringLiteral("OK"));
  Button_OK.SetDefault(true);
  SetUpButton(Button_Cancel, {192, 230, 105, 28}, CapCancel);
  Button_Cancel.Cancel = true;
  Button_OK.OnClick = [this] { Button_OKClick(); };
  Button_Cancel.OnClick = [this] { Button_CancelClick(); };

  setTabOrder(&ComboBox_Lang, &CheckBox_Sound);
  setTabOrder(&CheckBox_Sound, &CheckBox_Music);
  setTabOrder(&CheckBox_Music, &ScrollBar_Volume);
  setTabOrder(&ScrollBar_Volume, &Button_OK);
  setTabOrder(&Button_OK, &Button_Cancel);
  SetUpPhotosGroup();

  FormCreate();

  connect(&ScrollBar_Volume, &QScrollBar::valueChanged, this, [this] { ScrollBar_VolumeChange(); });
  Timer1.setInterval(300);
  connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  Timer1.start();
}

void TDLG_Setup::SetUpPhotosGroup() {
  Label_Photos = AddLabel({32, 286, 0, 0}, LblPhotos, TextColor);
  SetUpComboBox(ComboBox_Photos, 304);
  Label_Photos->setBuddy(&ComboBox_Photos);
  Label_Folder = AddLabel({32, 340, 160, 16}, QString(), TextColor);
  SetUpButton(Button_Folder, {198, 334, 87, 28}, CapChooseFolder);
  Label_FolderStatus = AddLabel({32, 368, 253, 32}, QString(), TextColor);
  Label_FolderStatus->setWordWrap(true);
  setTabOrder(&Button_Cancel, &ComboBox_Photos);
  setTabOrder(&ComboBox_Photos, &Button_Folder);

  ChooseFolder = [this](const QString& start) { return DesktopFolderChooser(start); };
  Button_Folder.OnClick = [this] { Button_FolderClick(); };
  connect(&Scanner, &TFolderScanner::Changed, this, [this] { ScannerChanged(); });
  connect(&ComboBox_Photos, &QComboBox::currentIndexChanged, this,
          [this] { ComboBox_PhotosChange(); });
}

// The language and the photos lists look alike: full width, a fixed list.
void TDLG_Setup::SetUpComboBox(TTrovDsgComboBox& box, int top) {
  box.setGeometry(32, top, 253, 24);
  box.setEditable(false);
  box.setFont(DialogFont());
  box.SetBorderColor(0x2E303B);
  box.SetItemHeight(16);
}

void TDLG_Setup::SetUpCheckBox(TVistaQuadCheckBox& box, int top) {
  box.move(32, top);
  box.SetStyle(TStyle::sGRAY);
  box.SetCheckSymbol(TCheckSymbol::sCross);
  box.HighLight = false;
  box.SetAutosize(true);
  box.SetColor(PanelColor);
  box.SetFont(DialogFont());
}

void TDLG_Setup::FormCreate() {
  setWindowTitle(CapSettings);
  Label_Lang->setText(LblLanguage);
  FitLabel(*Label_Lang);  // sized to its text
  CheckBox_Sound.SetCaption(CapSoundOn);
  CheckBox_Music.SetCaption(CapMusicOn);
  Label_Volume_Caption->setText(LblVolume);
  FitLabel(*Label_Volume_Caption);  // sized to its text
  Button_Cancel.SetCaption(CapCancel);

  ComboBox_Lang.clear();
  ComboBox_Lang.addItems({LangNameGerman, LangNameEnglish, LangNameSpanish});

  CheckBox_Sound.SetChecked(SetupData->Sound);
  CheckBox_Music.SetChecked(SetupData->Music);
  ScrollBar_Volume.setValue(SetupData->Volume);  // clamped to 0 … 100
  ComboBox_Lang.setCurrentIndex(LanguageOrGerman(SetupData->Lang));
  ScrollBar_VolumeChange();

  Label_Photos->setText(LblPhotos);
  FitLabel(*Label_Photos);
  Button_Folder.SetCaption(CapChooseFolder);
  Chosen = PhotoChoice;
  const QSignalBlocker quiet(ComboBox_Photos);  // showing the stored choice is no change
  ComboBox_Photos.clear();
  ComboBox_Photos.addItems({TxtBuiltInPhotos, TxtFolderPhotos});
  ComboBox_Photos.setCurrentIndex(Chosen.OwnFolder ? 1 : 0);
  ShowFolder();
  if (Chosen.OwnFolder) Scanner.Scan(Chosen.Folder);
}

QString TDLG_Setup::DesktopFolderChooser(const QString& start) {
  return QFileDialog::getExistingDirectory(this, CapPhotoFolder, start);
}

// A folder is wanted: the one chosen before, or, with none yet, the player picks one.
void TDLG_Setup::ComboBox_PhotosChange() {
  const bool folderWanted = ComboBox_Photos.currentIndex() == 1;
  if (folderWanted && Chosen.Folder.isEmpty()) {
    Button_FolderClick();
    if (Chosen.Folder.isEmpty()) {
      ComboBox_Photos.setCurrentIndex(0);
      return;
    }
  }
  Chosen.OwnFolder = folderWanted;
  ShowFolder();
  if (folderWanted) Scanner.Scan(Chosen.Folder);
}

// The chooser starts at the folder chosen before, else at the player's pictures.
void TDLG_Setup::Button_FolderClick() {
  const QString start = Chosen.Folder.isEmpty()
                            ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)
                            : Chosen.Folder;
  const QString folder = ChooseFolder ? ChooseFolder(start) : QString();
  if (!folder.isEmpty()) UseFolder(folder);
}

void TDLG_Setup::UseFolder(const QString& folder) {
  Chosen = {true, folder};
  const QSignalBlocker quiet(ComboBox_Photos);  // the folder is there: nothing to ask
  ComboBox_Photos.setCurrentIndex(1);
  ShowFolder();
  Scanner.Scan(folder);
}

void TDLG_Setup::ShowFolder() {
  const QString shown = Chosen.Folder.isEmpty() ? TxtNoFolderChosen : Chosen.Folder;
  Label_Folder->setText(
      Label_Folder->fontMetrics().elidedText(shown, Qt::ElideMiddle, Label_Folder->width()));
  Label_Folder->setToolTip(Chosen.Folder.isEmpty() ? QString() : PlainTextAsMarkup(Chosen.Folder));
  Label_Folder->setEnabled(Chosen.OwnFolder);
  ScannerChanged();
}

void TDLG_Setup::ScannerChanged() {
  if (!Chosen.OwnFolder) {
    Label_FolderStatus->clear();
    Label_FolderStatus->setToolTip(QString());
    return;
  }
  const TFolderStatus status = Scanner.Status();
  Label_FolderStatus->setText(FolderStatusLine(status));
  Label_FolderStatus->setToolTip(PlainTextAsMarkup(SkippedFilesList(status)));
}

// The number follows the bar at once; the output volume changes only after OK.
void TDLG_Setup::ScrollBar_VolumeChange() {
  Label_Volume->setText(QString::number(ScrollBar_Volume.value()));
  FitLabel(*Label_Volume);  // sized to its text
}

// The volume means nothing while neither sound effects nor music are on.
void TDLG_Setup::Timer1Timer() {
  const bool wanted = CheckBox_Sound.Checked() || CheckBox_Music.Checked();
  if (ScrollBar_Volume.isEnabled() != wanted) ScrollBar_Volume.setEnabled(wanted);
}

void TDLG_Setup::Button_OKClick() {
  const TSetupDaten wanted{CheckBox_Sound.Checked(), CheckBox_Music.Checked(),
                           ScrollBar_Volume.value(),
                           LanguageOrGerman(ComboBox_Lang.currentIndex())};
  // Written even when nothing changed; after a failed write the dialog stays open.
  if (!SucceedsOrShowsError([&] { SaveSetupAs(wanted); })) return;
  // Stored only when it changed: a player who never chose leaves no trace of it.
  if (Chosen != PhotoChoice && !SucceedsOrShowsError([&] { SavePhotoChoice(Chosen); })) return;
  done(QDialog::Accepted);
}

void TDLG_Setup::Button_CancelClick() { done(QDialog::Rejected); }
