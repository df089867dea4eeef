// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QStandardPaths>
#include <QTest>

#include "controls/PlainText.h"
#include "dialogs/PhotoFolderStatus.h"
#include "dialogs/Unit_DLG_Setup.h"
#include "persistence/PhotoStore.h"
#include "tests/ColourPhotos.h"
#include "tests/Eventually.h"
#include "tests/FreshHome.h"
#include "tests/dialogs/DialogDatabaseFixture.h"

namespace {

// The settings dialog with a folder chooser that answers what the test wants
// and remembers where it was asked to start.
class SetupPhotos : public TDialogDatabaseFixture {
 protected:
  // Calls the base setup first, then resets PhotoChoice so each test begins with the default,
  // empty choice.
  void SetUp() override {
    TDialogDatabaseFixture::SetUp();
    PhotoChoice = {};
  }
  void TearDown() override {
    // Resets PhotoChoice before the base teardown so no test's choice carries over into the next.
    PhotoChoice = {};
    TDialogDatabaseFixture::TearDown();
  }
  // Builds a fresh dialog; calling it again destroys the previous one, so one test can open the
  // dialog several times in a row.
  void Open() {
    Dialog = std::make_unique<TDLG_Setup>();
    // The chooser lambda reads Answer when it is called, not when it is set, so a test may change
    // Answer between clicks and each click returns the latest value.
    Dialog->ChooseFolder = [this](const QString& start) {
      Starts << start;
      return Answer;
    };
    Dialog->show();
    Dialog->activateWindow();
    // Keyboard and mouse events sent later would go astray if the window were not yet active, so
    // the test stops here unless activation succeeds.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Dialog.get()));
  }
  static void Click(TTrovGameButton& button) {
    QTest::mouseClick(&button, Qt::LeftButton, {}, button.rect().center());
  }
  // Opens the photos list with a click and picks the item with the arrow keys
  // and Return, as a player does (a click into the list that has just opened
  // would be taken for the end of the opening click).
  void PickPhotos(int index) {
    TTrovDsgComboBox& box = Dialog->ComboBox_Photos;
    // Signed distance from the current item: from item 0 to item 1 it is 1, giving one Down key;
    // from 1 to 0 it is -1, giving one Up key.
    const int steps = index - box.currentIndex();
    QTest::mouseClick(&box, Qt::LeftButton, {}, box.rect().center());
    QAbstractItemView* list = box.view();
    // The popup opens asynchronously, so the arrow keys are sent only once it is seen.
    ASSERT_EVENTUALLY(list->isVisible());
    for (int i = 0; i < std::abs(steps); ++i)
      QTest::keyClick(list, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Return);
    // Waiting for the popup to close makes the pick take effect before the test checks the combo
    // box.
    ASSERT_EVENTUALLY(!list->isVisible());
  }
  // A folder of n small photos, each of its own colour (identical files count once).
  QString PhotoFolder(const QString& name, int n) {
    // The folder is created under the fresh home, so it goes away with the rest of the test's
    // files.
    return WriteColourPhotos(Home.Path() + "/" + name, n);
  }

  // Each test gets its own home directory, and the photo folders are written beneath it.
  TFreshHome Home;
  std::unique_ptr<TDLG_Setup> Dialog;
  QString Answer;
  // Holds every start folder the chooser was asked for, in call order, so tests can count the
  // calls and check each start.
  QStringList Starts;
};

}  // namespace

TEST_F(SetupPhotos, TheGroupGrowsTheDialogDownwardAndTheRestStays) {
  Open();
  TDLG_Setup& dialog = *Dialog;
  // The whole dialog must keep exactly this size with the photos group added.
  EXPECT_EQ(dialog.size(), QSize(313, 424));
  const std::pair<QWidget*, QRect> unchanged[] = {
      {&dialog.Shape1, {16, 16, 281, 201}},           {&dialog.ComboBox_Lang, {32, 48, 253, 24}},
      {&dialog.ScrollBar_Volume, {32, 178, 225, 17}}, {&dialog.Button_OK, {96, 230, 90, 28}},
      {&dialog.Button_Cancel, {192, 230, 105, 28}},
  };
  // Every control in the list must keep exactly the position and size shown.
  for (const auto& [control, place] : unchanged) EXPECT_EQ(control->geometry(), place);
  EXPECT_EQ(dialog.Label_Lang->pos(), QPoint(32, 30));
  EXPECT_EQ(dialog.CheckBox_Sound.pos(), QPoint(32, 93));
  EXPECT_EQ(dialog.CheckBox_Music.pos(), QPoint(32, 121));
  EXPECT_EQ(dialog.Label_Volume_Caption->pos(), QPoint(32, 158));
  EXPECT_EQ(dialog.Label_Volume->pos(), QPoint(264, 179));
  // Everything of the group lies below the buttons, inside its own panel.
  for (QWidget* part :
       {static_cast<QWidget*>(dialog.Label_Photos), static_cast<QWidget*>(&dialog.ComboBox_Photos),
        static_cast<QWidget*>(dialog.Label_Folder), static_cast<QWidget*>(&dialog.Button_Folder),
        static_cast<QWidget*>(dialog.Label_FolderStatus)}) {
    // Each photo control must lie entirely below the OK button's bottom edge.
    EXPECT_GT(part->y(), dialog.Button_OK.geometry().bottom());
    EXPECT_TRUE(dialog.Shape2.geometry().contains(part->geometry())) << part->y();
  }
  EXPECT_EQ(dialog.Label_Photos->text(), "Fotos:");
  EXPECT_EQ(dialog.ComboBox_Photos.itemText(0), "Eingebaute Fotos");
  EXPECT_EQ(dialog.ComboBox_Photos.itemText(1), "Fotos aus einem Ordner");
  EXPECT_EQ(dialog.ComboBox_Photos.currentIndex(), 0) << "the built-in photos by default";
  EXPECT_TRUE(dialog.Label_FolderStatus->text().isEmpty());
}

TEST_F(SetupPhotos, TheChooserStartsInThePicturesFolderThenAtTheChosenOne) {
  Answer = PhotoFolder("Urlaub", 2);
  Open();
  Click(Dialog->Button_Folder);
  ASSERT_EQ(Starts.size(), 1);
  // On the first call no folder is known yet, so the chooser opens in the system pictures
  // location.
  EXPECT_EQ(Starts[0], QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
  // Picking a folder through the button also switches the combo box to the folder item.
  EXPECT_EQ(Dialog->ComboBox_Photos.currentIndex(), 1);
  EXPECT_EQ(Dialog->ChosenPhotos(), (TPhotoChoice{true, Answer}));
  Click(Dialog->Button_Folder);
  ASSERT_EQ(Starts.size(), 2);
  // The second call starts at the folder chosen on the first call.
  EXPECT_EQ(Starts[1], Answer);
}

TEST_F(SetupPhotos, PickingTheFolderItemWithoutAFolderAsksForOne) {
  Open();
  // Answer is still unset, so the chooser is asked once and the pick falls back to the built-in
  // photos.
  PickPhotos(1);  // the chooser is closed without a folder
  EXPECT_EQ(Starts.size(), 1);
  EXPECT_EQ(Dialog->ComboBox_Photos.currentIndex(), 0) << "nothing chosen: built-in photos";
  Answer = PhotoFolder("Fotos", 1);
  PickPhotos(1);
  EXPECT_EQ(Dialog->ComboBox_Photos.currentIndex(), 1);
  EXPECT_EQ(Dialog->ChosenPhotos(), (TPhotoChoice{true, Answer}));
  PickPhotos(0);
  // Switching back to built-in photos clears the flag but keeps the folder path, so picking the
  // folder item again needs no new chooser call.
  EXPECT_EQ(Dialog->ChosenPhotos(), (TPhotoChoice{false, Answer})) << "the folder stays known";
  EXPECT_TRUE(Dialog->Label_FolderStatus->text().isEmpty());
}

TEST_F(SetupPhotos, ALongPathIsElidedInTheMiddleAndWholeInTheHint) {
  // Six repeats make the path too wide for the label, and the markup-like end checks that the
  // label shows the text as written and does not render it.
  Answer = PhotoFolder(
      QString("Bilder/") + QString("sehr-langer-Ordnername-").repeated(6) + "<b>Ende</b>", 1);
  Open();
  Click(Dialog->Button_Folder);
  const QString shown = Dialog->Label_Folder->text();
  // The ellipsis character shows that part of the path was cut.
  EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
  // Eliding in the middle keeps the start of the path, so the home prefix still leads.
  EXPECT_TRUE(shown.startsWith(Home.Path().left(4)));
  EXPECT_TRUE(shown.endsWith("<b>Ende</b>")) << "the end of the path stays, as plain text";
  EXPECT_LE(Dialog->Label_Folder->fontMetrics().horizontalAdvance(shown),
            Dialog->Label_Folder->width());
  EXPECT_EQ(Dialog->Label_Folder->textFormat(), Qt::PlainText);
  // The tooltip carries the full path with its angle brackets escaped, so they show as text and
  // not as markup.
  EXPECT_TRUE(Dialog->Label_Folder->toolTip().contains("&lt;b&gt;Ende&lt;/b&gt;"))
      << Dialog->Label_Folder->toolTip().toStdString();
}

TEST_F(SetupPhotos, OkStoresTheChoiceAndCancelDoesNot) {
  Answer = PhotoFolder("Familie", 3);
  Open();
  Click(Dialog->Button_Folder);
  Click(Dialog->Button_Cancel);
  // Cancel rejects the dialog and leaves both the in-memory choice and the stored one at their
  // defaults.
  EXPECT_EQ(Dialog->result(), QDialog::Rejected);
  EXPECT_EQ(PhotoChoice, TPhotoChoice{});
  EXPECT_EQ(LoadPhotoChoice(), TPhotoChoice{});

  Open();
  // Since nothing was stored, the reopened dialog starts on the built-in photos.
  EXPECT_EQ(Dialog->ComboBox_Photos.currentIndex(), 0);
  Click(Dialog->Button_Folder);
  Click(Dialog->Button_OK);
  EXPECT_EQ(Dialog->result(), QDialog::Accepted);
  EXPECT_EQ(PhotoChoice, (TPhotoChoice{true, Answer}));
  EXPECT_EQ(LoadPhotoChoice(), (TPhotoChoice{true, Answer}));

  Open();
  // The third opening reads back what OK stored.
  EXPECT_EQ(Dialog->ComboBox_Photos.currentIndex(), 1) << "the stored choice is shown";
  EXPECT_TRUE(Dialog->Label_Folder->toolTip().contains("Familie"));
}

TEST_F(SetupPhotos, OkWithoutTouchingThePhotosWritesNoPhotoTable) {
  Open();
  Click(Dialog->Button_OK);
  EXPECT_EQ(Dialog->result(), QDialog::Accepted);
  // When the photo choice is never touched, OK must not create the photo table at all.
  EXPECT_FALSE(Database->HasTable("tab_fotos"));
}

TEST_F(SetupPhotos, AFailedWriteIsToldAndKeepsTheStoredChoice) {
  const QString before = PhotoFolder("Vorher", 1);
  SavePhotoChoice({true, before});
  Answer = PhotoFolder("Nachher", 1);
  Raw("PRAGMA query_only = 1");  // as a read-only file would
  Open();
  Click(Dialog->Button_Folder);
  Click(Dialog->Button_OK);
  // The failed write must produce exactly one message box, and it carries the database's error
  // text.
  ASSERT_EQ(Boxes.Boxes.size(), 1);
  EXPECT_TRUE(Boxes.Boxes[0].Text.contains("readonly database"))
      << Boxes.Boxes[0].Text.toStdString();
  EXPECT_TRUE(Dialog->isVisible()) << "the dialog stays open";
  Click(Dialog->Button_Cancel);
  // After the failed OK and a Cancel, the in-memory choice is still the one saved before the test.
  EXPECT_EQ(PhotoChoice, (TPhotoChoice{true, before}));
  // Writes are turned back on first, so the reload runs against a normal database and shows the
  // stored row was left unchanged.
  Raw("PRAGMA query_only = 0");
  EXPECT_EQ(LoadPhotoChoice(), (TPhotoChoice{true, before}));
}

TEST_F(SetupPhotos, TheStatusLineSaysWhatTheFolderGives) {
  const auto skipped = [](int n) {
    std::vector<TSkippedFile> files;
    for (int i = 0; i < n; ++i)
      files.push_back({QString("/f/bad-%1.jpg").arg(i), TSkipReason::Broken});
    return files;
  };
  struct TCase {
    TFolderStatus Status;
    const char *German, *English;
  };
  // The cases imply a board of 25 photos: 12 found plus 13 built-in is 25, 1 plus 24 is 25, while
  // 25 or more need no filling. A first flag of false gives the not-there line, and a second flag
  // of true gives the so-far line.
  const TCase cases[] = {
      {{true, false, 30, {}}, "30 Fotos", "30 photos"},
      {{true, false, 25, {}}, "25 Fotos", "25 photos"},
      {{true, false, 12, {}},
       "12 Fotos: 13 eingebaute Fotos ergänzen das Spielfeld",
       "12 photos: 13 built-in photos complete the board"},
      {{true, false, 1, {}},
       "1 Foto: 24 eingebaute Fotos ergänzen das Spielfeld",
       "1 photo: 24 built-in photos complete the board"},
      {{true, false, 0, {}}, "keine Fotos in diesem Ordner", "no photos in this folder"},
      {{true, false, 0, skipped(3)},
       "keine Fotos in diesem Ordner, 3 Dateien übersprungen",
       "no photos in this folder, 3 files skipped"},
      {{true, false, 143, skipped(1)},
       "143 Fotos, 1 Datei übersprungen",
       "143 photos, 1 file skipped"},
      {{true, true, 57, {}}, "57 Fotos bisher …", "57 photos so far …"},
      {{false, false, 0, {}},
       "der Ordner ist nicht da: die eingebauten Fotos werden verwendet",
       "the folder is not there: built-in photos are used"},
  };
  for (const TCase& c : cases) {
    // Each case is checked in both languages, switching before each call, so one line cannot pass
    // on text left from the other.
    ApplyLanguage(LangGerman);
    EXPECT_EQ(FolderStatusLine(c.Status), QString(c.German));
    ApplyLanguage(LangEnglish);
    EXPECT_EQ(FolderStatusLine(c.Status), QString(c.English));
  }
}

TEST_F(SetupPhotos, SkippedFilesAreNamedWithTheirReasons) {
  TFolderStatus status;
  status.Skipped = {{"/a/leer.jpg", TSkipReason::Empty},
                    {"/a/b/brief.jpg", TSkipReason::NotAnImage},
                    {"/a/riesig.png", TSkipReason::TooLarge}};
  // Only the file name is listed, without its folders, and each entry ends with a newline, the
  // last one included.
  EXPECT_EQ(SkippedFilesList(status),
            "leer.jpg: leere Datei\nbrief.jpg: kein Bild\nriesig.png: zu groß\n");
  ApplyLanguage(LangSpanish);
  EXPECT_EQ(SkippedFilesList(status),
            "leer.jpg: archivo vacío\nbrief.jpg: no es una imagen\nriesig.png: demasiado grande\n");
}

// The line follows the folder's real scan: the count, the built-in photos that
// complete a small folder, the skipped files with their names on hover.
TEST_F(SetupPhotos, TheLineShowsWhatTheChosenFolderGives) {
  const QString empty = PhotoFolder("Leer", 0);
  const QString twelve = PhotoFolder("Zwoelf", 12);
  const QString thirty = PhotoFolder("Dreissig", 30);
  // A text file with a photo extension is counted as a skipped file, not as a photo.
  QFile text(thirty + "/Einkauf.jpg");
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("Milch, Brot, Butter\n");
  text.close();
  Open();
  // The order goes from most to fewest photos, so each selection must replace the line left by the
  // one before it.
  const std::pair<QString, QString> cases[] = {
      {thirty, "30 Fotos, 1 Datei übersprungen"},
      {twelve, "12 Fotos: 13 eingebaute Fotos ergänzen das Spielfeld"},
      {empty, "keine Fotos in diesem Ordner"},
  };
  for (const auto& [folder, line] : cases) {
    Answer = folder;
    Click(Dialog->Button_Folder);
    // The line comes from the folder scan and may appear only later, so it is polled rather than
    // checked at once.
    EXPECT_EVENTUALLY(Dialog->Label_FolderStatus->text() == line)
        << Dialog->Label_FolderStatus->text().toStdString();
  }
  // Choosing the thirty folder again after the empty one checks that the skipped-file hint is
  // filled in once more.
  Answer = thirty;
  Click(Dialog->Button_Folder);
  ASSERT_EVENTUALLY(Dialog->Label_FolderStatus->text() == "30 Fotos, 1 Datei übersprungen");
  // The hint lists the skipped file with its reason, in the same escaped form the helper produces.
  EXPECT_EQ(Dialog->Label_FolderStatus->toolTip(), PlainTextAsMarkup("Einkauf.jpg: kein Bild"));
}

TEST_F(SetupPhotos, AFolderThatIsNotThereSaysTheBuiltInPhotosAreUsed) {
  const QString gone = PhotoFolder("USB-Stick", 2);
  SavePhotoChoice({true, gone});
  // The folder is deleted after its path is saved, so the dialog opens with a stored choice whose
  // folder no longer exists.
  ASSERT_TRUE(QDir(gone).removeRecursively());
  Open();
  EXPECT_EQ(Dialog->ComboBox_Photos.currentIndex(), 1) << "the choice is kept for its return";
  EXPECT_EVENTUALLY(Dialog->Label_FolderStatus->text() ==
                    "der Ordner ist nicht da: die eingebauten Fotos werden verwendet");
}
