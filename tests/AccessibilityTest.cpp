// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader learns about the main window, read through QAccessible
// as the platform bridge reads it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <chrono>

#include "app/Unit_Tessaryn.h"
#include "controls/DialogLayer.h"
#include "dialogs/Unit_DLG_Player.h"
#include "dialogs/Unit_DLG_Setup.h"
#include "localization/Unit_Language.h"
#include "persistence/SQLUtils.h"
#include "persistence/VarUnit.h"
#include "tests/AccessibleQuery.h"
#include "tests/FreshHome.h"
#include "tests/GameFixture.h"
#include "tests/MainWindowProbe.h"
#include "tests/MessageBoxRecorder.h"

namespace {

// Home comes before Form in member order. Random{5} reseeds to the same value, so every deal
// repeats.
struct TAccessibleMainWindow : testing::Test {
  TFreshHome Home;  // before the window: it makes its folders and database there
  TFixedRandom Random{5};
  TForm_Tessaryn Form{&Random};
  TMessageBoxRecorder Boxes;
  // The OnDialog handler reads this when the settings dialog opens; ChooseLanguage sets it before
  // pressing F4.
  int WantedLanguage = LangGerman;

  void SetUp() override {
    // The player is "Anna"; the settings dialog chooses WantedLanguage with a click on OK.
    Boxes.OnDialog = [this](QDialog& dialog) {
      // The player dialog gets a typed name and its start handler, and the dialog's own result
      // answers it.
      if (auto* player = qobject_cast<TDLG_Player*>(&dialog)) {
        player->ComboBox_Name.setEditText("Anna");
        player->Button_StartClick();
        return player->result();
      }
      if (auto* setup = qobject_cast<TDLG_Setup*>(&dialog)) {
        setup->show();
        setup->ComboBox_Lang.setCurrentIndex(WantedLanguage);
        QTest::mouseClick(&setup->Button_OK, Qt::LeftButton, {}, QPoint(10, 10));
        return setup->result();
      }
      // Any other dialog is rejected.
      return int(QDialog::Rejected);
    };
    // With this false, activating the window does not start the first-run intro, which
    // DialogKeysTest starts itself by setting it true and calling FormActivate.
    Probe(Form).FirstActivation = false;
    // The clock ticks only when a test ticks it, whatever the machine's speed.
    Probe(Form).TimerCounter.setInterval(std::chrono::hours(24));
    // The tile positions the tests expect rest on this size: columns from 395 and rows from 10,
    // 124 apart, with the middle tile at (643, 134).
    Form.setGeometry(0, 0, 1024, 768);
    Form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
  }
  // SetupData and the applied language are global and outlive the fixture. Resetting them to
  // German keeps the later tests, which expect German names, independent of the order they run in.
  void TearDown() override {
    SetupData->Lang = LangGerman;
    SaveSetup();
    ApplyLanguage(LangGerman);
  }
  // The language chosen the player's way: F4, the settings dialog, OK.
  void ChooseLanguage(int code) {
    WantedLanguage = code;
    // F4 opens the settings dialog, which the OnDialog handler answers. The assertion checks that
    // the OK click stored the code, and on failure it returns only from this helper.
    QTest::keyClick(&Form, Qt::Key_F4);
    ASSERT_EQ(SetupData->Lang, code);
  }
  // Tiles is indexed by photo number, 1 to 25.
  TPuzzleMemo* Tile(int photo) { return Probe(Form).Game.Tiles[static_cast<size_t>(photo)].get(); }
};

struct TLanguageNames {
  int Language;
  const char *NewGame, *AbortGame, *Help, *Info, *Highscore, *Settings, *Exit, *PlayTime;
  const char *FaceDown, *FaceUp;  // the tile at row 2, column 3
};

// Each language is checked in this order by the tests below; TearDown returns to German.
const TLanguageNames LanguageNames[] = {
    {LangGerman, "Neues Spiel starten", "Spiel abbrechen", "Hilfe", "Information", "Highscoreliste",
     "Einstellungen", "Beenden", "Spielzeit 00:00:00", "Foto, Reihe 2, Spalte 3, verdeckt",
     "Foto, Reihe 2, Spalte 3, aufgedeckt"},
    {LangEnglish, "New play", "Abort play", "Help", "Information", "Highscore list", "Settings",
     "Exit", "Play time 00:00:00", "Photo, row 2, column 3, face down",
     "Photo, row 2, column 3, face up"},
    {LangSpanish, "Iniciar juego nuevo", "Cancelar juego", "Ayuda", "Información",
     "Lista de la puntuación maxima", "Configuración", "Terminar", "Tiempo de juego 00:00:00",
     "Foto, fila 2, columna 3, boca abajo", "Foto, fila 2, columna 3, boca arriba"},
};

}  // namespace

TEST_F(TAccessibleMainWindow, MenuButtonsAndThePlayTimeAreNamedInTheChosenLanguage) {
  for (const TLanguageNames& names : LanguageNames) {
    SCOPED_TRACE(names.Language);
    ChooseLanguage(names.Language);
    // With no game running, the play button carries the new-game name.
    const std::pair<TTrovGameButton*, const char*> buttons[] = {
        {&Probe(Form).Button_Play, names.NewGame},
        {&Probe(Form).Button_Help, names.Help},
        {&Probe(Form).Button_Info, names.Info},
        {&Probe(Form).Button_Highscore, names.Highscore},
        {&Probe(Form).Button_Setup, names.Settings},
        {&Probe(Form).Button_Close, names.Exit}};
    // Every button must be a pressable Button whose name is the translated label and whose
    // description equals the full tooltip.
    for (const auto& [button, name] : buttons) {
      QAccessibleInterface* face = Accessible(button);
      EXPECT_EQ(face->role(), QAccessible::Button) << name;
      EXPECT_EQ(face->text(QAccessible::Name), QString::fromUtf8(name));
      // The description is the whole hint, key included.
      EXPECT_EQ(face->text(QAccessible::Description), button->toolTip());
      EXPECT_TRUE(face->actionInterface()->actionNames().contains(
          QAccessibleActionInterface::pressAction()));
    }
    // Before any game the clock reads zero, and the display is static text, not a button.
    QAccessibleInterface* time = Accessible(&Probe(Form).Button_Time);
    EXPECT_EQ(time->role(), QAccessible::StaticText);
    EXPECT_EQ(time->text(QAccessible::Name), QString::fromUtf8(names.PlayTime));
  }
}

// The main window is named the same before any language is chosen. Every menu button must have a
// role other than Client and a non-empty name, and failures report the button's x position to tell
// them apart.
TEST_F(TAccessibleMainWindow, TheMenuBarAndTheWindowAreNoLongerUnnamedFillers) {
  QAccessibleInterface* window = Accessible(&Form);
  EXPECT_EQ(window->text(QAccessible::Name), "Tessaryn Puzzle");
  EXPECT_EQ(window->role(), QAccessible::Window);
  for (TTrovGameButton* button : Probe(Form).Panel_Menu.findChildren<TTrovGameButton*>()) {
    QAccessibleInterface* face = Accessible(button);
    EXPECT_NE(face->role(), QAccessible::Client);
    EXPECT_FALSE(face->text(QAccessible::Name).isEmpty()) << button->geometry().x();
  }
}

TEST_F(TAccessibleMainWindow, TheTimeDisplayReadsTheRunningClock) {
  // F5 runs the player dialog through the OnDialog handler before the game starts.
  QTest::keyClick(&Form, Qt::Key_F5);
  ASSERT_TRUE(Probe(Form).Game.Playing);
  EXPECT_EQ(NameOf(&Probe(Form).Button_Time), "Spielzeit 00:00:00");
  // With the 24-hour interval the timer never fires by itself, so 83 direct ticks give 1 minute 23
  // seconds, read as 00:01:23. While playing, the play button turns into abort, and its
  // description adds the key.
  for (int second = 0; second < 83; ++second) Form.TimerCounterTimer();
  EXPECT_EQ(NameOf(&Probe(Form).Button_Time), "Spielzeit 00:01:23");
  EXPECT_EQ(NameOf(&Probe(Form).Button_Play), "Spiel abbrechen");
  EXPECT_EQ(Accessible(&Probe(Form).Button_Play)->text(QAccessible::Description),
            "Spiel abbrechen (ESC)");
}

TEST_F(TAccessibleMainWindow, EveryTileSaysWhereItIsAndWhetherItIsFaceUp) {
  QTest::keyClick(&Form, Qt::Key_F5);
  ASSERT_TRUE(Probe(Form).Game.Playing);
  QStringList names;
  for (int k = 1; k <= 25; ++k) {
    TPuzzleMemo* tile = Tile(k);
    // For example, a tile at (643, 134) gives row (134 − 10) / 124 + 1 = 2 and column (643 − 395)
    // / 124 + 1 = 3.
    const int row = (tile->y() - 10) / 124 + 1, column = (tile->x() - 395) / 124 + 1;
    QAccessibleInterface* face = Accessible(tile);
    EXPECT_EQ(face->role(), QAccessible::Button);
    EXPECT_EQ(face->text(QAccessible::Name),
              QString("Foto, Reihe %1, Spalte %2, verdeckt").arg(row).arg(column));
    names << face->text(QAccessible::Name);
  }
  // After duplicates are removed, 25 names must remain, so no two cells share a name.
  names.removeDuplicates();
  EXPECT_EQ(names.size(), 25) << "each place is named once";

  // The target found with a real press turns the name; a wrong tile's peek does not.
  TPuzzleMemo* target = Tile(Probe(Form).Game.TargetSequence[1]);
  TPuzzleMemo* other = Tile(Probe(Form).Game.TargetSequence[2]);
  const QString otherName = NameOf(other);
  QTest::mousePress(other, Qt::LeftButton);
  EXPECT_TRUE(Accessible(other)->state().pressed);
  QTest::mouseRelease(other, Qt::LeftButton);
  EXPECT_EQ(NameOf(other), otherName);
  QTest::mouseClick(target, Qt::LeftButton);
  EXPECT_TRUE(NameOf(target).endsWith(", aufgedeckt")) << NameOf(target).toStdString();
}

TEST_F(TAccessibleMainWindow, TileNamesFollowTheLanguage) {
  QTest::keyClick(&Form, Qt::Key_F5);
  ASSERT_TRUE(Probe(Form).Game.Playing);
  TPuzzleMemo* middle = nullptr;  // row 2, column 3
  // The middle tile is found by position rather than photo number, so the check does not depend on
  // the deal.
  for (int k = 1; k <= 25; ++k)
    if (Tile(k)->pos() == QPoint(643, 134)) middle = Tile(k);
  ASSERT_NE(middle, nullptr);
  for (const TLanguageNames& names : LanguageNames) {
    // The language is applied directly without the dialog, and ShowMemo is set by hand, so the
    // name must follow both at the moment it is read.
    ApplyLanguage(names.Language);
    middle->ShowMemo = false;
    EXPECT_EQ(NameOf(middle), QString::fromUtf8(names.FaceDown));
    middle->ShowMemo = true;
    EXPECT_EQ(NameOf(middle), QString::fromUtf8(names.FaceUp));
  }
}

// Keyboard play's frame is the focus a screen reader follows.
TEST_F(TAccessibleMainWindow, TheFramedTileIsTheFocusedOne) {
  QTest::keyClick(&Form, Qt::Key_F5);
  // Collects every cell whose tile reports keyboard focus; no tile has focus right after the game
  // starts.
  auto focused = [&] {
    std::vector<int> cells;
    for (int cell = 0; cell < 25; ++cell)
      if (Accessible(Probe(Form).Game.TileAt(cell))->state().focused) cells.push_back(cell);
    return cells;
  };
  EXPECT_TRUE(focused().empty());
  QTest::keyClick(&Form, Qt::Key_Right);
  QTest::keyClick(&Form, Qt::Key_Right);
  QTest::keyClick(&Form, Qt::Key_Down);
  // Cells count row by row, five to a row, so cell 6 is row 6 / 5 + 1 = 2 and column 6 % 5 + 1 =
  // 2.
  EXPECT_EQ(focused(), std::vector<int>{6});
  EXPECT_EQ(NameOf(Probe(Form).Game.TileAt(6)), "Foto, Reihe 2, Spalte 2, verdeckt");
}

// Inside the main window (Wayland) the layer is the dialog a screen reader
// meets, named by the dialog's title, and the dialog's controls lie in it by
// their names; as a window of its own the dialog is the dialog.
TEST_F(TAccessibleMainWindow, ADialogInsideTheWindowIsOneDialogNamedByItsTitle) {
  // Both placements are checked; SetDialogsInWindow is global, so the last line sets it back to
  // windows of their own for later tests.
  for (bool inWindow : {true, false}) {
    SCOPED_TRACE(inWindow ? "inside the main window" : "a window of its own");
    SetDialogsInWindow(inWindow);
    TDLG_Setup dialog(&Form);
    QAccessible::Role dialogRole = QAccessible::NoRole, layerRole = QAccessible::NoRole;
    QString layerName, okName;
    bool okInLayer = false;
    // The zero timer fires inside the dialog's own event loop once RunDialog enters it, so every
    // reading happens while the dialog is open, and closing it lets RunDialog return.
    QTimer::singleShot(0, [&] {
      dialogRole = Accessible(&dialog)->role();
      okName = NameOf(&dialog.Button_OK);
      if (auto* layer = Form.findChild<TDialogLayer*>()) {
        layerRole = Accessible(layer)->role();
        layerName = NameOf(layer);
        // The accessible parents of the OK button are walked up to the root, and okInLayer is set
        // when any of them is the layer.
        for (QAccessibleInterface* up = Accessible(&dialog.Button_OK); up; up = up->parent())
          okInLayer = okInLayer || up->object() == layer;
      }
      // Closed the player's way once it has the keyboard, or at last by hand.
      EXPECT_TRUE(QTest::qWaitFor([&] {
        QWidget* focus = QApplication::focusWidget();
        return focus && (focus == &dialog || dialog.isAncestorOf(focus));
      }));
      QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
      // Rejecting by hand lets RunDialog return, so a failed Esc does not hang the test.
      if (dialog.isVisible()) {
        ADD_FAILURE() << "Esc did not close it";
        dialog.reject();
      }
    });
    TDialogRunner screen;
    screen.RunDialog(dialog);
    EXPECT_EQ(okName, "OK");
    if (inWindow) {
      EXPECT_EQ(layerRole, QAccessible::Dialog);
      EXPECT_EQ(layerName, CapSettings);
      // The dialog reports itself as a Pane inside the layer, so a screen reader meets only the
      // layer as the dialog.
      EXPECT_EQ(dialogRole, QAccessible::Pane) << "one dialog, not two";
      EXPECT_TRUE(okInLayer);
    } else {
      EXPECT_EQ(dialogRole, QAccessible::Dialog);
    }
  }
  SetDialogsInWindow(false);
}
