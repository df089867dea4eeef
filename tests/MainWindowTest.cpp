// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QLocale>
#include <QTest>
#include <chrono>

#include "app/ArrowKeyHook.h"
#include "app/MainLayout.h"
#include "app/Unit_Tessaryn.h"
#include "dialogs/Unit_DLG_Great.h"
#include "dialogs/Unit_DLG_Info.h"
#include "dialogs/Unit_DLG_Player.h"
#include "dialogs/Unit_DLG_Setup.h"
#include "localization/Unit_DLG_Language.h"
#include "localization/Unit_Language.h"
#include "media/FuncUnit.h"
#include "persistence/SQLUtils.h"
#include "persistence/VarUnit.h"
#include "tests/DatabaseFixture.h"
#include "tests/Eventually.h"
#include "tests/FreshHome.h"
#include "tests/GameFixture.h"
#include "tests/MainWindowProbe.h"
#include "tests/MessageBoxRecorder.h"

#include <optional>
#include <set>

// The expected lefts step down from the right edge by the 26-pixel button width: Close at 988 ends
// at 1014, ten pixels short of 1024, and each next button sits 26 to its left, 988, 962, 936, 910,
// 884. The time button sits 76 pixels left of Help, which is its 68-pixel width plus an 8-pixel
// gap (884 − 76 = 808).
TEST(MainLayout, MenuButtonsAt1024) {
  const TMenuButtonLefts lefts = LayoutMenuButtons(1024);
  EXPECT_EQ(lefts.Close, 988);
  EXPECT_EQ(lefts.Setup, 962);
  EXPECT_EQ(lefts.Highscore, 936);
  EXPECT_EQ(lefts.Info, 910);
  EXPECT_EQ(lefts.Help, 884);
  EXPECT_EQ(lefts.Time, 808);
}

// The expected band heights agree with the play area's height less 445, never below zero: 727 −
// 445 = 282, while 445 and 300 both give 0.
TEST(MainLayout, BandAndStoneCopies) {
  EXPECT_EQ(BandHeight(727), 282);
  EXPECT_EQ(BandHeight(445), 0);
  EXPECT_EQ(BandHeight(300), 0);
  // Stone copies are 240 wide and laid from x = 0 until the width is covered: 480 takes exactly
  // two, and one more pixel of width needs a third copy at 480.
  EXPECT_EQ(StoneLefts(480, 240), (std::vector<int>{0, 240}));
  EXPECT_EQ(StoneLefts(481, 240), (std::vector<int>{0, 240, 480}));
  // The title is centred in the menu bar: (1024 − 240) / 2 = 392 across and (41 − 37) / 2 = 2
  // down.
  EXPECT_EQ(TitlePosition({1024, 41}, 240, 37), QPoint(392, 2));
}

namespace {

// Each test gets a new fixture, so every test starts from its own fresh home, a fixed random
// source and a newly shown 1024 × 768 main window.
struct TMainWindow : testing::Test {
  TFreshHome Home;  // before the window: it makes its folders and database there
  // A fixed seed given to the window makes the shuffle of photos and tiles repeat from run to run.
  TFixedRandom Random{5};
  TForm_Tessaryn Form{&Random};
  // Every message box and dialog the window opens is caught here; a test can queue yes/no answers,
  // watch what is on screen while a box is open, or answer dialogs through OnDialog.
  TMessageBoxRecorder Boxes;
  QStringList Dialogs;  // the class of every dialog the window showed
  int Congratulations = 0;

  void SetUp() override {
    // Every dialog is answered here: the player is "Anna", the others close at once.
    Boxes.OnDialog = [this](QDialog& dialog) {
      // The congratulation dialog is counted and accepted, and it is kept out of Dialogs so that
      // the lists tests expect name only menu and question dialogs.
      if (qobject_cast<TDLG_Great*>(&dialog)) return ++Congratulations, int(QDialog::Accepted);
      Dialogs << dialog.metaObject()->className();
      // While any dialog other than the language question is open, the arrow-key hook must be out,
      // so the dialog's own widgets get Up and Down.
      EXPECT_FALSE(Probe(Form).KeyboardHook.Installed() && Dialogs.last() != "TDLG_Language")
          << "menu dialogs get the arrow keys";
      if (auto* player = qobject_cast<TDLG_Player*>(&dialog)) {
        player->ComboBox_Name.setEditText("Anna");
        // The dialog is driven through its own start handler, so the result returned is the one
        // that handler set.
        player->Button_StartClick();
        return player->result();
      }
      return int(QDialog::Rejected);
    };
    // With FirstActivation cleared, activating the window neither plays the intro nor asks the
    // first-start question.
    Probe(Form).FirstActivation = false;  // no intro over the window under test
    // The play clock ticks once a second, and here only when a test ticks it
    // (TimerCounterTimer): a loaded machine must not add play time to a game.
    ASSERT_EQ(Probe(Form).TimerCounter.interval(), 1000);
    // A 24-hour interval keeps the timer from firing during any test, while isActive still tells
    // whether a game has started it.
    Probe(Form).TimerCounter.setInterval(std::chrono::hours(24));
    Form.setGeometry(0, 0, 1024, 768);
    Form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
  }
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Keys go to the form itself, the way the window gets them while it has the keyboard.
    QTest::keyClick(&Form, static_cast<Qt::Key>(key), modifiers);
  }
  void KeyEvent(QEvent::Type type, int key, bool autoRepeat) {
    // A hand-made event carries the autoRepeat flag, which QTest::keyClick cannot set, so held
    // keys and their repeats can be imitated one event at a time.
    QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
    QCoreApplication::sendEvent(&Form, &event);
  }
  TPuzzleMemo* CurrentTarget() {
    const TGame& game = Probe(Form).Game;
    // TargetSequence maps the current target index to a tile tag, and Tiles is indexed by that
    // tag, which gives the tile the player must find now.
    return game
        .Tiles[static_cast<size_t>(game.TargetSequence[static_cast<size_t>(game.TargetIndex)])]
        .data();
  }
  // Mouse events go to the window handle in the form's coordinates, so a tile's centre is mapped
  // up from the panel it lives in.
  QPoint CentreOf(const QWidget* tile) { return tile->mapTo(&Form, tile->rect().center()); }
  void Click(const QWidget* tile) {
    QTest::mouseClick(Form.windowHandle(), Qt::LeftButton, {}, CentreOf(tile));
  }
  // What the window shows where the tile lies, the pause's cover included.
  QImage Shown(const TPuzzleMemo* tile) {
    // The grab is taken from the form, not from the tile, so widgets lying over the tile, the
    // pause cover among them, appear in the picture; converting to RGB32 lets it be compared with
    // the tile's own images.
    return Form.grab(QRect(tile->mapTo(&Form, QPoint(0, 0)), tile->size()))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  }
  bool CoverShown() {
    // The cover may not exist yet, before the first pause, so a null cover counts as not shown.
    const TPauseCover* cover = Probe(Form).Game.PauseCover();
    return cover && cover->isVisible();
  }
};

}  // namespace

TEST_F(TMainWindow, PanelsAndButtonsAt1024x768) {
  // The menu bar takes the top 41 rows, and the play area fills the remaining 768 − 41 = 727.
  EXPECT_EQ(Probe(Form).Panel_Menu.geometry(), QRect(0, 0, 1024, 41));
  EXPECT_EQ(Probe(Form).Panel_Back.geometry(), QRect(0, 41, 1024, 727));
  EXPECT_EQ(Probe(Form).Image_Back.size(), QSize(1024, 727));
  EXPECT_EQ(Probe(Form).Button_Play.geometry(), QRect(10, 5, 30, 30));
  const std::pair<TTrovGameButton*, QRect> buttons[] = {
      {&Probe(Form).Button_Close, {988, 8, 26, 24}},
      {&Probe(Form).Button_Setup, {962, 8, 26, 24}},
      {&Probe(Form).Button_Highscore, {936, 8, 26, 24}},
      {&Probe(Form).Button_Info, {910, 8, 26, 24}},
      {&Probe(Form).Button_Help, {884, 8, 26, 24}},
      {&Probe(Form).Button_Time, {808, 8, 68, 24}}};
  for (const auto& [button, geometry] : buttons) EXPECT_EQ(button->geometry(), geometry);
  // Before any game the clock reads zero and its button is shown pressed.
  EXPECT_EQ(Probe(Form).Button_Time.Caption(), "00:00:00");
  EXPECT_TRUE(Probe(Form).Button_Time.Downed());
  ASSERT_NE(Probe(Form).CarouselImage.get(), nullptr);
  EXPECT_EQ(Probe(Form).CarouselImage->geometry(), QRect(10, 0, 366, 727));
  // ShownPhotos holds the previous, current and next photo; the middle one is the current target.
  EXPECT_EQ(Probe(Form).Carousel.ShownPhotos[1], Probe(Form).Game.TargetIndex)
      << "a random photo to begin with";
}

TEST_F(TMainWindow, MenuBarGradientAndPlayAreaBandOverStones) {
  const QImage& menu = Probe(Form).Image_Menu.Picture;
  ASSERT_EQ(menu.size(), QSize(1024, 41));
  // Column 2 is sampled at the top and bottom rows to pin both ends of the vertical gradient.
  EXPECT_EQ(menu.pixel(2, 0), RgbOf(0xB7BDC8));
  EXPECT_EQ(menu.pixel(2, 40), RgbOf(0x555E6C));

  const QImage& back = Probe(Form).Image_Back.Picture;
  ASSERT_EQ(back.size(), QSize(1024, 727));
  EXPECT_EQ(back.pixel(500, 0), RgbOf(0x0D0F0F));
  QImage stones;
  LoadJpgResource(stones, "STONES");
  // The stone strip starts at row 279 and repeats every 240 pixels, so x = 240 and x = 1000 check
  // later copies against the same stone pixels.
  for (int x : {0, 17, 239, 240, 1000})
    for (int y : {279, 400, 726})
      EXPECT_EQ(back.pixel(x, y), stones.pixel(x % 240, y - 279)) << x << "," << y;
  // Row 278 is the band's, just above the strip: nearly its bottom colour.
  const QRgb band = back.pixel(500, 278);
  EXPECT_NEAR(qRed(band), 0xB1, 2);
  EXPECT_NEAR(qBlue(band), 0x25, 2);
}

TEST_F(TMainWindow, HintsFollowThePlayingFlag) {
  // The language is global to the program; the test ends by putting German back, which the other
  // tests expect in their texts.
  ApplyLanguage(LangEnglish);
  Form.ApplyHints();
  EXPECT_EQ(Probe(Form).Button_Play.toolTip(), "New play (F5)");
  Form.SetPlaying(true);
  Form.ApplyHints();
  EXPECT_EQ(Probe(Form).Button_Play.toolTip(), "Abort play (ESC)");
  EXPECT_EQ(Probe(Form).Button_Close.toolTip(), "Exit (Strg+X)");
  // The play button's idle picture flips between the two menu images with the playing flag, and no
  // call to ApplyHints is needed for that.
  EXPECT_EQ(Probe(Form).Button_Play.PicIdle(), Probe(Form).ImageList_Menu[1]);
  Form.SetPlaying(false);
  EXPECT_EQ(Probe(Form).Button_Play.PicIdle(), Probe(Form).ImageList_Menu[0]);
  ApplyLanguage(LangGerman);
}

TEST_F(TMainWindow, ClosingAsksFirst) {
  // Answers are used in order: no to the close button, no to Ctrl+X, and yes to Alt+F4.
  Boxes.Answers = {false, false, true};
  QTest::mouseClick(&Probe(Form).Button_Close, Qt::LeftButton);
  EXPECT_TRUE(Form.isVisible());
  Key(Qt::Key_X, Qt::ControlModifier);
  EXPECT_TRUE(Form.isVisible());
  Key(Qt::Key_F1, Qt::AltModifier);
  Key(Qt::Key_F5, Qt::ControlModifier);
  // Only the close button and Ctrl+X asked so far; Alt+F1 and Ctrl+F5 opened no box and started no
  // game.
  EXPECT_EQ(Boxes.Boxes.size(), 2) << "Alt and Ctrl with other keys do nothing";
  EXPECT_FALSE(Probe(Form).Game.Playing);
  Key(Qt::Key_F4, Qt::AltModifier);
  EXPECT_FALSE(Form.isVisible());
  ASSERT_EQ(Boxes.Boxes.size(), 3);
  // The closing question comes in German, the language every test starts in.
  EXPECT_EQ(Boxes.Boxes[2].Kind, TMessageKind::Confirmation);
  EXPECT_EQ(Boxes.Boxes[2].Title, "Bestätigen");
  EXPECT_EQ(Boxes.Boxes[2].Text, "Möchten Sie das Tessaryn Puzzle wirklich beenden?");
}

TEST_F(TMainWindow, F5StartsAGameOnTheBoard) {
  Key(Qt::Key_Escape);
  EXPECT_TRUE(Boxes.Boxes.isEmpty()) << "Esc while idle does nothing";
  // Shift, unlike Alt and Ctrl, does not keep F5 from starting a game.
  Key(Qt::Key_F5, Qt::ShiftModifier);
  ASSERT_TRUE(Probe(Form).Game.Playing);
  EXPECT_TRUE(Probe(Form).TimerCounter.isActive());
  EXPECT_EQ(Probe(Form).Button_Time.Caption(), "00:00:00");
  EXPECT_EQ(Probe(Form).Button_Play.toolTip(), "Spiel abbrechen (ESC)");
  std::set<std::pair<int, int>> cells;
  // The board's tiles are numbered 1 to 25, and each must be visible on the play panel.
  for (int k = 1; k <= 25; ++k) {
    const TPuzzleMemo* tile = Probe(Form).Game.Tiles[static_cast<size_t>(k)].data();
    ASSERT_TRUE(tile && tile->isVisible() && tile->parentWidget() == &Probe(Form).Panel_Back);
    cells.insert({tile->x(), tile->y()});
  }
  std::set<std::pair<int, int>> expected;
  // The 25 expected cells form a 5 × 5 grid, 124 pixels apart in both directions, starting at
  // (395, 10).
  for (int x : {395, 519, 643, 767, 891})
    for (int y : {10, 134, 258, 382, 506}) expected.insert({x, y});
  EXPECT_EQ(cells, expected);
  // A single tick of the clock, called directly, adds one second to the caption.
  Form.TimerCounterTimer();
  EXPECT_EQ(Probe(Form).Button_Time.Caption(), "00:00:01");
}

TEST_F(TMainWindow, AbortIsAskedInsideTheBracket) {
  Key(Qt::Key_F5);
  ASSERT_TRUE(Probe(Form).Game.Playing);
  bool suspendedDuringQuestion = false, hookDuringQuestion = true;
  // WhileShown runs while the question is on screen, so it sees the state inside the bracket
  // around the box.
  Boxes.WhileShown = [&] {
    suspendedDuringQuestion = Probe(Form).Suspended;
    hookDuringQuestion = Probe(Form).KeyboardHook.Installed();
  };
  // The first Esc is answered no, and the click on the play button that follows gets yes.
  Boxes.Answers = {false, true};
  Key(Qt::Key_Escape);
  EXPECT_TRUE(suspendedDuringQuestion);
  EXPECT_FALSE(hookDuringQuestion);
  EXPECT_EQ(Boxes.Boxes[0].Text, "Möchten Sie das Spiel wirklich beenden?");
  EXPECT_TRUE(Probe(Form).Game.Playing) << "No: the game goes on";
  EXPECT_FALSE(Probe(Form).Suspended);
  EXPECT_TRUE(Probe(Form).KeyboardHook.Installed());
  QTest::mouseClick(&Probe(Form).Button_Play, Qt::LeftButton);
  EXPECT_FALSE(Probe(Form).Game.Playing);
  EXPECT_FALSE(Probe(Form).TimerCounter.isActive());
  EXPECT_EQ(Probe(Form).Game.Tiles[1], nullptr);
  EXPECT_TRUE(Probe(Form).KeyboardHook.Installed());
  // After an abort Suspended stays set and the hook is back in, unlike after an answer of no.
  EXPECT_TRUE(Probe(Form).Suspended) << "an abort leaves the bracket early";
  // After the abort the carousel again shows the current target in its middle.
  EXPECT_EQ(Probe(Form).Carousel.ShownPhotos[1], Probe(Form).Game.TargetIndex);
}

TEST_F(TMainWindow, ThePlayClockRestsWhileSuspended) {
  Key(Qt::Key_F5);
  Form.TimerCounterTimer();
  // Setting the flag by hand stands for any open bracket; ticks during it leave the time alone.
  Probe(Form).Suspended = true;
  Form.TimerCounterTimer();
  Form.TimerCounterTimer();
  EXPECT_EQ(Probe(Form).Button_Time.Caption(), "00:00:01");
  Probe(Form).Suspended = false;
  Form.TimerCounterTimer();
  EXPECT_EQ(Probe(Form).Clock.PlayTimeText, "00:00:02");
}

TEST_F(TMainWindow, AMinimisedGameRestsItsClockAndMusic) {
  Key(Qt::Key_F5);
  Form.TimerCounterTimer();
  EXPECT_TRUE(Form.IsMusicPlaying());
  Form.showMinimized();
  // Minimising reaches the window asynchronously, so the test waits until the board counts as off
  // screen.
  ASSERT_EVENTUALLY(Form.BoardOffScreen());
  EXPECT_FALSE(Form.IsMusicPlaying()) << "the music pauses at once";
  Form.TimerCounterTimer();
  Form.TimerCounterTimer();
  EXPECT_EQ(Probe(Form).Button_Time.Caption(), "00:00:01");
  EXPECT_FALSE(Form.IsMusicPlaying());
  Form.showNormal();
  ASSERT_EVENTUALLY(!Form.BoardOffScreen());
  // Coming back does not start the clock again: the game sits in a pause until P goes on.
  EXPECT_TRUE(Probe(Form).Game.Paused) << "back on screen, the game waits in a pause";
  Form.TimerCounterTimer();
  EXPECT_EQ(Probe(Form).Clock.PlayTimeText, "00:00:01");
  Key(Qt::Key_P);
  Form.TimerCounterTimer();
  EXPECT_EQ(Probe(Form).Clock.PlayTimeText, "00:00:02");
  EXPECT_TRUE(Form.IsMusicPlaying());
  // Hiding the window stops play time just like minimising, but the game keeps running.
  Form.hide();
  Form.TimerCounterTimer();
  EXPECT_EQ(Probe(Form).Clock.PlayTimeText, "00:00:02") << "a hidden window rests too";
  EXPECT_TRUE(Probe(Form).Game.Playing) << "nothing else changes";
}

TEST_F(TMainWindow, OnePressOfAnArrowMovesTheCarouselByOne) {
  // Index 24 sits one below the top, so two Downs show the wrap from 25 back to 1.
  Probe(Form).Game.TargetIndex = 24;
  Key(Qt::Key_Down);
  EXPECT_EQ(Probe(Form).Game.TargetIndex, 25);
  Key(Qt::Key_Down);
  EXPECT_EQ(Probe(Form).Game.TargetIndex, 1);
  Key(Qt::Key_Up);
  EXPECT_EQ(Probe(Form).Game.TargetIndex, 25);
  EXPECT_EQ(Probe(Form).Carousel.ShownPhotos, (std::array<int, 3>{24, 25, 1}));
  // A held key repeats as release and press pairs: it moves on once per repeat.
  KeyEvent(QEvent::KeyPress, Qt::Key_Down, false);
  for (int repeat = 0; repeat < 3; ++repeat) {
    KeyEvent(QEvent::KeyRelease, Qt::Key_Down, true);
    KeyEvent(QEvent::KeyPress, Qt::Key_Down, true);
  }
  KeyEvent(QEvent::KeyRelease, Qt::Key_Down, false);
  EXPECT_EQ(Probe(Form).Game.TargetIndex, 4);
}

TEST_F(TMainWindow, ArrowsWhilePlayingAreSwallowed) {
  Key(Qt::Key_F5);
  const auto shown = Probe(Form).Carousel.ShownPhotos;
  Key(Qt::Key_Down);
  Key(Qt::Key_Up);
  // A game always starts at target index 1, and the arrows leave both the index and the carousel
  // as they were.
  EXPECT_EQ(Probe(Form).Game.TargetIndex, 1);
  EXPECT_EQ(Probe(Form).Carousel.ShownPhotos, shown);
}

TEST(DesktopLanguage, GermanAndSpanishLocalesAreTheirsEveryOtherIsEnglish) {
  const struct {
    const char* Locale;
    int Language;
  } cases[] = {{"de_DE.UTF-8", LangGerman},  {"de_AT", LangGerman},
               {"es_ES.UTF-8", LangSpanish}, {"es_MX", LangSpanish},
               {"fr_FR.UTF-8", LangEnglish}, {"en_GB", LangEnglish},
               {"C", LangEnglish},           {"POSIX", LangEnglish}};
  // Each locale's list of UI languages goes through the same choice the program makes for a real
  // desktop.
  for (const auto& c : cases)
    EXPECT_EQ(LanguageOfDesktop(QLocale(c.Locale).uiLanguages()), c.Language) << c.Locale;
  EXPECT_EQ(LanguageOfDesktop({}), LangEnglish) << "no locale at all";
  // Only the first language in the list decides, even when a later one would match too.
  EXPECT_EQ(LanguageOfDesktop({"es-419", "de"}), LangSpanish) << "the most wanted one counts";
}

// The first start's question is answered with Up and Down while the hook is in.
TEST(ArrowKeyHook, AFocusedComboBoxOrListKeepsUpAndDown) {
  int steps = 0;
  TArrowKeyHook hook([&](int step) { steps += step; });
  // Installing the hook before the dialog opens tests that the hook yields on focused combo boxes
  // and lists, not that it was never in.
  hook.Install();
  TDLG_Language dialog(nullptr);
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  dialog.ComboBox_Lang.setCurrentIndex(0);
  dialog.ComboBox_Lang.setFocus();
  // From index 0, two Downs and one Up leave the combo box at index 1.
  QTest::keyClick(&dialog.ComboBox_Lang, Qt::Key_Down);
  QTest::keyClick(&dialog.ComboBox_Lang, Qt::Key_Down);
  EXPECT_EQ(dialog.ComboBox_Lang.currentIndex(), 2);
  QTest::keyClick(&dialog.ComboBox_Lang, Qt::Key_Up);
  EXPECT_EQ(dialog.ComboBox_Lang.currentIndex(), 1);
  QListWidget list;
  list.addItems({"a", "b", "c"});
  list.setCurrentRow(0);
  QTest::keyClick(&list, Qt::Key_Down);
  EXPECT_EQ(list.currentRow(), 1);
  EXPECT_EQ(steps, 0) << "the hook left them alone";
  // A key sent to the OK button reaches the hook, which reports a step of +1 for Down.
  QTest::keyClick(&dialog.Button_OK, Qt::Key_Down);
  EXPECT_EQ(steps, 1) << "anywhere else it browses";
}

TEST(ProgramFonts, ArialMeasuresAsLiberationSans) {
  // The font is asked for by the name Arial; either Arial or Liberation Sans must come back, at 13
  // pixels for 10 points.
  const QFontInfo info(ProgramFont("Arial", 10));
  EXPECT_TRUE(info.family() == "Liberation Sans" || info.family() == "Arial")
      << info.family().toStdString();
  EXPECT_EQ(info.pixelSize(), 13);
}

TEST_F(TMainWindow, AWholeGamePlayedWithTheMouse) {
  Key(Qt::Key_F5);
  ASSERT_TRUE(Probe(Form).Game.Playing);
  // Press and release are sent separately at the same point so that both button handlers run, as
  // in a real click.
  auto press = [&](const TPuzzleMemo* tile, Qt::MouseButton button) {
    const QPoint at = tile->mapTo(&Form, tile->rect().center());
    QTest::mousePress(Form.windowHandle(), button, {}, at);
    QTest::mouseRelease(Form.windowHandle(), button, {}, at);
  };
  for (int round = 1; round <= 25; ++round) {
    const TPuzzleMemo* target =
        Probe(Form)
            .Game
            .Tiles[static_cast<size_t>(
                Probe(Form).Game.TargetSequence[static_cast<size_t>(Probe(Form).Game.TargetIndex)])]
            .get();
    EXPECT_EQ(Probe(Form).Carousel.ShownPhotos[1], target->Tag);
    // Odd rounds click with the left button and even rounds with the right, and both find the
    // tile.
    press(target, round % 2 ? Qt::LeftButton : Qt::RightButton);
    EXPECT_TRUE(target->ShowMemo);
  }
  EXPECT_FALSE(Probe(Form).Game.Playing);
  EXPECT_FALSE(Probe(Form).TimerCounter.isActive());
  EXPECT_EQ(Probe(Form).Button_Play.PicIdle(), Probe(Form).ImageList_Menu[0]);
  // The clock never ticked, so a play time of zero is refused with an error instead of a
  // congratulation.
  EXPECT_EQ(Congratulations, 0) << "the clock never ticked: no play time yet";
  ASSERT_FALSE(Boxes.Boxes.isEmpty());
  EXPECT_EQ(Boxes.Boxes.last().Text, "Die Spielzeit konnte nicht übernommen werden!");
}

TEST_F(TMainWindow, AWholeGamePlayedWithTheKeys) {
  Key(Qt::Key_F5);
  ASSERT_TRUE(Probe(Form).Game.Playing);
  auto framed = [&] {
    std::vector<int> cells;
    // Cells are numbered row by row from 0 at the top left, so cell 12 is the middle of the board.
    for (int cell = 0; cell < 25; ++cell)
      if (Probe(Form).Game.TileAt(cell)->Framed()) cells.push_back(cell);
    return cells;
  };
  EXPECT_TRUE(framed().empty()) << "no frame before the first arrow key";
  // The first arrow key only shows the frame, on cell 0, and does not move it.
  Key(Qt::Key_Right);
  EXPECT_EQ(framed(), std::vector<int>{0}) << "the first key shows the frame, top left";
  Key(Qt::Key_Left);
  Key(Qt::Key_Up);
  EXPECT_EQ(framed(), std::vector<int>{0}) << "it stops at the edges";

  // The frame lies over the tile's picture and leaves the rest of it alone.
  TPuzzleMemo* first = Probe(Form).Game.TileAt(0);
  const QImage withFrame = first->grab().toImage();
  first->SetFramed(false);
  const QImage without = first->grab().toImage();
  first->SetFramed(true);
  // Pixel (1, 1) lies in the frame; an inset of 8 pixels on every side must be the same with and
  // without the frame.
  EXPECT_EQ(withFrame.pixel(1, 1), RgbOf(TPuzzleMemo::FocusFrameColor));
  EXPECT_NE(without.pixel(1, 1), RgbOf(TPuzzleMemo::FocusFrameColor));
  EXPECT_EQ(withFrame.copy(8, 8, first->width() - 16, first->height() - 16),
            without.copy(8, 8, first->width() - 16, first->height() - 16));

  // Moving the mouse over the board hides the frame; the next key shows it where it was.
  Key(Qt::Key_Down);
  QTest::mouseMove(Probe(Form).Game.TileAt(12), {5, 5});
  QTest::mouseMove(Probe(Form).Game.TileAt(12), {9, 9});
  EXPECT_TRUE(framed().empty());
  Key(Qt::Key_Up);
  EXPECT_EQ(framed(), std::vector<int>{5});

  for (int round = 1; round <= 25; ++round) {
    const int target =
        Probe(Form).Game.TargetSequence[static_cast<size_t>(Probe(Form).Game.TargetIndex)];
    int cell = 0;
    while (Probe(Form).Game.TileAt(cell)->Tag != target) ++cell;
    while (Probe(Form).Game.FocusCell % 5 < cell % 5) Key(Qt::Key_Right);
    while (Probe(Form).Game.FocusCell % 5 > cell % 5) Key(Qt::Key_Left);
    while (Probe(Form).Game.FocusCell / 5 < cell / 5) Key(Qt::Key_Down);
    while (Probe(Form).Game.FocusCell / 5 > cell / 5) Key(Qt::Key_Up);
    ASSERT_EQ(framed(), std::vector<int>{cell});
    // Space and Return take turns, so both keys are shown to act like a mouse button.
    const int key = round % 2 ? Qt::Key_Space : Qt::Key_Return;
    TPuzzleMemo* tile = Probe(Form).Game.TileAt(cell);
    KeyEvent(QEvent::KeyPress, key, false);
    EXPECT_TRUE(tile->Pressed()) << "held like a mouse button";
    EXPECT_TRUE(tile->ShowMemo);
    // The repeat carries autoRepeat true and must not press a second time.
    KeyEvent(QEvent::KeyPress, key, true);  // a held key's repeat presses nothing more
    // The tile is let go on the release, and in the last round this release ends the game.
    KeyEvent(QEvent::KeyRelease, key, false);
    EXPECT_FALSE(tile->Pressed());
  }
  EXPECT_FALSE(Probe(Form).Game.Playing);
  EXPECT_FALSE(Probe(Form).TimerCounter.isActive());
  ASSERT_FALSE(Boxes.Boxes.isEmpty());
  EXPECT_EQ(Boxes.Boxes.last().Text, "Die Spielzeit konnte nicht übernommen werden!")
      << "the release of the last key ended the game";
  EXPECT_TRUE(framed().empty()) << "no frame once the game is over";
  const int shown = Probe(Form).Game.TargetIndex;
  // Once the game is over, Down moves the target index again instead of moving a frame.
  Key(Qt::Key_Down);
  EXPECT_NE(Probe(Form).Game.TargetIndex, shown) << "Up and Down browse again";
}

TEST_F(TMainWindow, APeekFromTheKeyboardOnAWrongTileShowsItUntilTheRelease) {
  Key(Qt::Key_F5);
  const int target =
      Probe(Form).Game.TargetSequence[static_cast<size_t>(Probe(Form).Game.TargetIndex)];
  Key(Qt::Key_Right);
  while (Probe(Form).Game.TileAt(Probe(Form).Game.FocusCell)->Tag == target) Key(Qt::Key_Right);
  TPuzzleMemo* tile = Probe(Form).Game.TileAt(Probe(Form).Game.FocusCell);
  KeyEvent(QEvent::KeyPress, Qt::Key_Space, false);
  EXPECT_TRUE(tile->Pressed());
  // A wrong tile shows its photo only while the key is held, and it stays unturned.
  EXPECT_FALSE(tile->ShowMemo) << "a wrong tile only peeks";
  KeyEvent(QEvent::KeyRelease, Qt::Key_Space, false);
  EXPECT_FALSE(tile->Pressed());
  EXPECT_TRUE(Probe(Form).Game.Playing);
}

TEST_F(TMainWindow, AFinishedGameIsStoredWithItsPlayerAndTime) {
  Key(Qt::Key_F5);
  ASSERT_EQ(Dialogs, QStringList{"TDLG_Player"});
  // Seventy-five ticks come to one minute and fifteen seconds, the time looked for in the
  // highscore list.
  for (int tick = 0; tick < 75; ++tick) Form.TimerCounterTimer();
  for (int round = 1; round <= 25; ++round) {
    TPuzzleMemo* target =
        Probe(Form)
            .Game
            .Tiles[static_cast<size_t>(
                Probe(Form).Game.TargetSequence[static_cast<size_t>(Probe(Form).Game.TargetIndex)])]
            .get();
    // The handlers are called directly, skipping mouse events, so the test only sees how a
    // finished game is stored.
    Probe(Form).Game.TileMouseDown(target);
    Probe(Form).Game.TileMouseUp(target);
  }
  EXPECT_EQ(Congratulations, 1);
  // PlayerData is cleared once the game is stored.
  EXPECT_EQ(PlayerData, nullptr);
  const auto list = QueryHighscoreList();
  bool found = false;
  // The highscore list is scanned row by row for a row with both the player's name and the time.
  for (; !list->AtEnd(); list->MoveNext())
    found |= list->CellText(list->ColumnIndex("Name")) == "Anna" &&
             list->CellText(list->ColumnIndex("Spielzeit")) == "00:01:15";
  EXPECT_TRUE(found);
}

TEST_F(TMainWindow, TheMenuKeysOpenTheirDialogsInsideTheBracket) {
  // F1 to F4 open help, info, highscore and setup in that order, each answered by being closed.
  Key(Qt::Key_F1);
  Key(Qt::Key_F2);
  Key(Qt::Key_F3);
  Key(Qt::Key_F4);
  EXPECT_EQ(Dialogs, (QStringList{"TDLG_Help", "TDLG_Info", "TDLG_Highscore", "TDLG_Setup"}));
  // After each menu dialog the hook is back in and the window is no longer suspended.
  EXPECT_TRUE(Probe(Form).KeyboardHook.Installed());
  EXPECT_FALSE(Probe(Form).Suspended);
}

TEST_F(TMainWindow, SettingsConfirmedApplyLanguageAndVolume) {
  Boxes.OnDialog = [](QDialog& dialog) {
    auto* setup = qobject_cast<TDLG_Setup*>(&dialog);
    if (!setup) return int(QDialog::Rejected);
    // The setup dialog is answered with English and volume 80, confirmed through its OK handler.
    setup->ComboBox_Lang.setCurrentIndex(LangEnglish);
    setup->ScrollBar_Volume.setValue(80);
    setup->Button_OKClick();
    return setup->result();
  };
  Form.Button_SetupClick();
  EXPECT_EQ(SetupData->Lang, LangEnglish);
  EXPECT_EQ(Probe(Form).Sounds.Output.Volume(), 80);
  EXPECT_EQ(Probe(Form).Button_Help.toolTip(), "Help (F1)");
  // The settings and the language are global, so the test puts back German and volume 50 and saves
  // them for the tests that follow.
  SetupData->Lang = LangGerman;
  SetupData->Volume = 50;
  SaveSetup();
  ApplyLanguage(LangGerman);
}

TEST_F(TMainWindow, TheFirstStartAsksForTheLanguageOnce) {
  // −2 is no combo box index, so a dialog that never opens leaves a value that cannot match.
  int preselected = -2;
  auto answer = Boxes.OnDialog;
  Boxes.OnDialog = [&](QDialog& dialog) {
    if (auto* language = qobject_cast<TDLG_Language*>(&dialog))
      preselected = language->ComboBox_Lang.currentIndex();
    return answer(dialog);
  };
  // Finishing the intro is what asks the first-start question; the second call must find the
  // marker and ask nothing.
  Form.IntroFinished();
  EXPECT_EQ(preselected, DesktopLanguage()) << "the desktop's language comes preselected";
  EXPECT_EQ(Dialogs, QStringList{"TDLG_Language"});
  EXPECT_TRUE(FirstRunDone()) << "the marker is written whatever the answer";
  Form.IntroFinished();
  EXPECT_EQ(Dialogs.size(), 1);
}

TEST_F(TMainWindow, AFirstStartMarkerThatCannotBeWrittenIsToldAndTheQuestionComesAgain) {
  // A short busy timeout makes the write of the marker fail soon once the file is locked from
  // outside.
  Database->SetBusyTimeout(100);
  std::optional<TLockedElsewhere> lock;
  auto answer = Boxes.OnDialog;
  Boxes.OnDialog = [&](QDialog& dialog) {
    // The lock is taken only after the question is open, so the start's check for the marker still
    // runs unhindered.
    lock.emplace(DatabaseFile);  // taken while the question is open
    return answer(dialog);
  };
  Form.IntroFinished();
  EXPECT_EQ(Dialogs, QStringList{"TDLG_Language"});
  ASSERT_EQ(Boxes.Boxes.size(), 1);
  EXPECT_EQ(Boxes.Boxes[0].Kind, TMessageKind::Error);
  EXPECT_EQ(Boxes.Boxes[0].Text, "Could not prepare SQL statement");
  // The lock is released before the marker is read again, so the read itself does not fail.
  lock.reset();
  EXPECT_FALSE(FirstRunDone()) << "asked again at the next start";
}

TEST_F(TMainWindow, PPausesAGameAndEachWayOnGoesOn) {
  // P with no game running neither pauses nor shows the cover.
  Key(Qt::Key_P);
  EXPECT_FALSE(Probe(Form).Game.Paused) << "no game, no pause";
  EXPECT_FALSE(CoverShown());
  Key(Qt::Key_F5);
  Form.TimerCounterTimer();
  const struct {
    const char* Way;
    int PauseKey;
    std::function<void()> GoOn;
  } ways[] = {
      {"P", Qt::Key_P, [&] { Key(Qt::Key_P); }},
      {"Pause", Qt::Key_Pause, [&] { Key(Qt::Key_Pause); }},
      {"Space", Qt::Key_P, [&] { Key(Qt::Key_Space); }},
      {"Return", Qt::Key_Pause, [&] { Key(Qt::Key_Return); }},
      {"a click on the board", Qt::Key_P, [&] { Click(Probe(Form).Game.TileAt(7)); }},
  };
  // One second was counted before the loop; each way adds one more after it goes on.
  int seconds = 1;
  for (const auto& way : ways) {
    SCOPED_TRACE(way.Way);
    Key(way.PauseKey);
    ASSERT_TRUE(Probe(Form).Game.Paused);
    EXPECT_TRUE(CoverShown());
    EXPECT_FALSE(Form.IsMusicPlaying());
    const QString before = Probe(Form).Button_Time.Caption();
    Form.TimerCounterTimer();
    Form.TimerCounterTimer();
    EXPECT_EQ(Probe(Form).Button_Time.Caption(), before) << "the clock stands still";
    // A repeated press of the pause key must not take the pause back off.
    KeyEvent(QEvent::KeyPress, way.PauseKey, true);
    EXPECT_TRUE(Probe(Form).Game.Paused) << "a held pause key does not flicker";
    // Going on may be done by the same key, by Space or Return, or by a click on the board,
    // whatever key paused.
    way.GoOn();
    EXPECT_FALSE(Probe(Form).Game.Paused);
    EXPECT_FALSE(CoverShown());
    EXPECT_TRUE(Form.IsMusicPlaying()) << "the music plays on at once";
    Form.TimerCounterTimer();
    EXPECT_EQ(Probe(Form).Clock.PlayTimeText, FormatPlayTime(std::chrono::seconds(++seconds)));
  }
  // Space, Return and the click on cell 7 went on from the pause without turning any tile.
  for (int cell = 0; cell < 25; ++cell)
    EXPECT_FALSE(Probe(Form).Game.TileAt(cell)->ShowMemo) << "going on turned no tile";
}

TEST_F(TMainWindow, APausedBoardShowsOnlyBacksAndAPressOnItRevealsNothing) {
  Key(Qt::Key_F5);
  // Photos found until one lies outside the caption's middle row.
  TPuzzleMemo* found = nullptr;
  // Tiles with Row 3 are skipped because the pause caption lies over them and would change what is
  // shown there.
  while (!found || found->Row == 3) {
    found = CurrentTarget();
    Click(found);
  }
  ASSERT_TRUE(found->ShowMemo);
  TPuzzleMemo* other = nullptr;
  for (int cell = 0; cell < 25 && !other; ++cell)
    if (TPuzzleMemo* tile = Probe(Form).Game.TileAt(cell);
        !tile->ShowMemo && tile != CurrentTarget() && tile->Row != 3)
      other = tile;
  ASSERT_NE(other, nullptr);
  // Only a press is sent, so the tile is still held when the pause begins.
  QTest::mousePress(Form.windowHandle(), Qt::LeftButton, {}, CentreOf(other));
  ASSERT_TRUE(other->Pressed());
  EXPECT_NE(Shown(other), other->PlainBack()) << "a peek";

  Key(Qt::Key_P);
  ASSERT_TRUE(Probe(Form).Game.Paused);
  EXPECT_FALSE(other->Pressed()) << "the held tile is let go";
  for (int cell = 0; cell < 25; ++cell) {
    const TPuzzleMemo* tile = Probe(Form).Game.TileAt(cell);
    if (tile->Row != 3) {
      EXPECT_EQ(Shown(tile), tile->PlainBack()) << "cell " << cell;
    }
  }
  // The release of the peeking press must not count as a click that goes on from the pause.
  QTest::mouseRelease(Form.windowHandle(), Qt::LeftButton, {}, CentreOf(other));
  EXPECT_TRUE(Probe(Form).Game.Paused) << "the end of the peek is no click on the board";

  TPuzzleMemo* target = CurrentTarget();
  // A press on the paused board is taken by the cover: no tile is pressed and no photo is turned.
  QTest::mousePress(Form.windowHandle(), Qt::LeftButton, {}, CentreOf(target));
  EXPECT_FALSE(target->Pressed());
  EXPECT_FALSE(target->ShowMemo);
  if (target->Row != 3) {
    EXPECT_EQ(Shown(target), target->PlainBack());
  }
  EXPECT_TRUE(Probe(Form).Game.Paused);
  // Releasing a full click on the board goes on from the pause, but the click turns no tile.
  QTest::mouseRelease(Form.windowHandle(), Qt::LeftButton, {}, CentreOf(target));
  EXPECT_FALSE(Probe(Form).Game.Paused) << "the click went on";
  EXPECT_FALSE(target->ShowMemo) << "and found nothing";
  EXPECT_EQ(Shown(found), found->ShownImage()) << "the board is back";
}

TEST_F(TMainWindow, ThePauseCaptionLiesAcrossTheBoardInThePlayersLanguage) {
  Key(Qt::Key_F5);
  Key(Qt::Key_P);
  const TPauseCover* cover = Probe(Form).Game.PauseCover();
  ASSERT_TRUE(cover && cover->isVisible());
  // The caption's rectangle, mapped into the form, must cover the centre of the middle cell.
  const QRect caption(cover->Label_Caption.mapTo(&Form, QPoint(0, 0)), cover->Label_Caption.size());
  const QWidget* middle = Probe(Form).Game.TileAt(12);
  EXPECT_TRUE(caption.contains(CentreOf(middle)));
  EXPECT_TRUE(cover->Label_Caption.isVisible());
  const struct {
    int Language;
    const char* Caption;
  } languages[] = {{LangEnglish, "Paused"}, {LangSpanish, "Pausa"}, {LangGerman, "Pause"}};
  for (const auto& language : languages) {
    // The caption and the accessible name follow the language after ApplyHints.
    ApplyLanguage(language.Language);
    Form.ApplyHints();
    EXPECT_EQ(cover->Label_Caption.text(), language.Caption);
    QAccessibleInterface* spoken =
        QAccessible::queryAccessibleInterface(const_cast<QLabel*>(&cover->Label_Caption));
    ASSERT_NE(spoken, nullptr);
    EXPECT_EQ(spoken->text(QAccessible::Name), language.Caption);
    EXPECT_FALSE(spoken->text(QAccessible::Description).isEmpty());
  }
}

TEST_F(TMainWindow, EscInAPauseAsksToAbortAndPOutsideAGameDoesNothing) {
  Key(Qt::Key_F5);
  Key(Qt::Key_P);
  // The first Esc is answered no and the game stays paused with the music silent; the second gets
  // yes and ends it.
  Boxes.Answers = {false, true};
  Key(Qt::Key_Escape);
  ASSERT_EQ(Boxes.Boxes.size(), 1);
  EXPECT_EQ(Boxes.Boxes[0].Text, "Möchten Sie das Spiel wirklich beenden?");
  EXPECT_TRUE(Probe(Form).Game.Paused) << "No: still paused";
  EXPECT_FALSE(Form.IsMusicPlaying());
  Key(Qt::Key_Escape);
  EXPECT_FALSE(Probe(Form).Game.Playing);
  EXPECT_FALSE(Probe(Form).Game.Paused);
  EXPECT_FALSE(CoverShown());
  // After the abort, P finds no game and neither pauses nor plays music.
  Key(Qt::Key_P);
  EXPECT_FALSE(Probe(Form).Game.Paused);
  EXPECT_FALSE(CoverShown());
  EXPECT_FALSE(Form.IsMusicPlaying());
}

TEST_F(TMainWindow, TheKeyboardGoingToAnotherProgramPausesButItsOwnDialogsDoNot) {
  Key(Qt::Key_F5);
  Form.TimerCounterTimer();
  // Gives a window the keyboard and waits until the program knows it. A window
  // of the game's own gives it back to the main window before it closes, as
  // window managers do.
  auto activate = [](QWidget& window) {
    window.show();
    window.activateWindow();
    // Activation arrives asynchronously, so the wait polls for up to 60 seconds until the
    // application agrees which window is active.
    return QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }, 60000);
  };
  ASSERT_TRUE(activate(Form));
  bool pausedInDialog = true;
  // The dialog takes the keyboard and then gives it back to the main window before it closes, as a
  // window manager would.
  Boxes.OnDialog = [&](QDialog& dialog) {
    EXPECT_TRUE(activate(dialog));
    pausedInDialog = Probe(Form).Game.Paused;
    EXPECT_TRUE(activate(Form));
    dialog.hide();
    return int(QDialog::Rejected);
  };
  Key(Qt::Key_F2);
  EXPECT_FALSE(pausedInDialog) << "a menu dialog";
  // A plain dialog owned by the form takes the keyboard without pausing the game.
  QDialog own(&Form);  // as the exit question, which is no menu dialog
  ASSERT_TRUE(activate(own));
  EXPECT_FALSE(Probe(Form).Game.Paused) << "a window the game owns";
  ASSERT_TRUE(activate(Form));
  own.hide();

  // A top-level widget with no parent stands for another program; taking the keyboard there pauses
  // the game.
  QWidget stranger;  // stands for another program's window
  ASSERT_TRUE(activate(stranger));
  EXPECT_TRUE(Probe(Form).Game.Paused);
  // The tick while the game is paused leaves the clock at the one second counted before.
  Form.TimerCounterTimer();
  EXPECT_EQ(Probe(Form).Clock.PlayTimeText, "00:00:01");
  ASSERT_TRUE(activate(Form));
  EXPECT_TRUE(Probe(Form).Game.Paused) << "back, the game waits for the player";
}
