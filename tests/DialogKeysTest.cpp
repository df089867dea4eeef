// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every dialog of the game, opened the player's way and answered with keys
// pressed where the desktop delivers them (on the window that has the
// keyboard), both as windows of their own (X11) and inside the main window
// (Wayland): the dialog has the keyboard, the F-keys and Tab stay in it, and
// Esc and Return answer it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <functional>
#include <optional>

#include "app/Unit_Tessaryn.h"
#include "controls/DialogLayer.h"
#include "controls/MessageBoxes.h"
#include "dialogs/Unit_DLG_Great.h"
#include "localization/Unit_Language.h"
#include "persistence/SQLUtils.h"
#include "persistence/VarUnit.h"
#include "tests/Eventually.h"
#include "tests/FreshHome.h"
#include "tests/GameFixture.h"
#include "tests/MainWindowProbe.h"

namespace {

enum class TWhere { OwnWindows, InMainWindow };

// The key goes to the window with the keyboard, as a desktop sends it.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWindow* window = QGuiApplication::focusWindow();
  ASSERT_NE(window, nullptr) << "no window has the keyboard";
  QTest::keyClick(window, key, modifiers);
}

// The dialog around the keyboard's focus (or the active window without one).
QDialog* DialogWithKeyboard() {
  QWidget* widget = QApplication::focusWidget();
  if (!widget) widget = QApplication::activeWindow();
  for (; widget; widget = widget->parentWidget())
    if (auto* dialog = qobject_cast<QDialog*>(widget)) return dialog;
  return nullptr;
}

QList<QDialog*> OpenDialogs() {
  QList<QDialog*> open;
  for (QWidget* widget : QApplication::allWidgets())
    if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible())
      open << dialog;
  return open;
}

struct TDialogKeys : testing::TestWithParam<TWhere> {
  struct TPlace {
    explicit TPlace(TWhere where) { SetDialogsInWindow(where == TWhere::InMainWindow); }
    ~TPlace() { SetDialogsInWindow(false); }
  } Place{GetParam()};
  TFreshHome Home;  // before the window: it makes its folders and database there
  TFixedRandom Random{5};
  TForm_Tessaryn Form{&Random};

  void TearDown() override { ApplyLanguage(LangGerman); }

  void SetUp() override {
    Probe(Form).FirstActivation = false;  // the language test starts the intro itself
    Probe(Form).TimerCounter.setInterval(std::chrono::hours(24));
    Form.setGeometry(0, 0, 1024, 768);
    Form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
    ASSERT_EVENTUALLY(QGuiApplication::focusWindow() == Form.windowHandle());
  }

  // Where the dialog lies: a window of its own, or a layer's child inside the
  // main window, which alone the desktop sees and which keeps the keyboard.
  void ExpectPlaced(QDialog& dialog) {
    if (GetParam() == TWhere::OwnWindows) {
      EXPECT_TRUE(dialog.isWindow());
      EXPECT_EQ(QGuiApplication::focusWindow(), dialog.windowHandle());
      return;
    }
    EXPECT_FALSE(dialog.isWindow());
    EXPECT_NE(qobject_cast<TDialogLayer*>(dialog.parentWidget()), nullptr);
    EXPECT_EQ(QGuiApplication::focusWindow(), Form.windowHandle());
    for (QWidget* window : QApplication::topLevelWidgets())
      EXPECT_FALSE(window->isVisible() && window != &Form)
          << window->metaObject()->className() << " is a window of its own";
  }

  // Presses every F-key and Tab in the dialog: each stays in it, and none
  // opens another dialog (one that did is closed again by the guard).
  void ExpectKeysStayIn(QDialog& dialog) {
    for (Qt::Key key : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_Tab,
                        Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab}) {
      QObject guard;
      QTimer::singleShot(0, &guard, [&dialog, key] {
        for (QDialog* open : OpenDialogs())
          if (open != &dialog) {
            ADD_FAILURE() << "key " << key << " opened " << open->metaObject()->className();
            open->reject();
          }
      });
      Press(key);
      // F4 opens a focused combo box's list, in the dialog: closed again, and
      // the desktop hands the keyboard back to the dialog's window.
      if (QWidget* list = QApplication::activePopupWidget()) {
        list->close();
        dialog.window()->activateWindow();
        EXPECT_EVENTUALLY(QGuiApplication::focusWindow() == dialog.window()->windowHandle());
      }
      EXPECT_EQ(DialogWithKeyboard(), &dialog) << "after key " << key;
      EXPECT_EQ(OpenDialogs(), QList<QDialog*>{&dialog}) << "after key " << key;
    }
  }
};

struct TCase {
  const char* What;
  const char* DialogClass;
  std::function<void(TDialogKeys&)> Open;  // returns once the dialog is answered
  std::function<void()> BeforeAnswer;      // with the dialog open; may be empty
  Qt::Key Answer;
  std::optional<int> Result;                         // the dialog's result, where it tells
  std::function<void(TDialogKeys&)> AfterwardsTrue;  // may be empty
};

void OpenWith(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  Press(key, modifiers);
}

// The first start: the intro, skipped with Esc, then the language question.
void OpenLanguageQuestion(TDialogKeys& test) {
  Database->Execute(QStringLiteral("DELETE FROM tab_setup WHERE Setup_ID='SP00000002'"));
  ASSERT_FALSE(FirstRunDone());
  Probe(test.Form).FirstActivation = true;
  test.Form.FormActivate();
  ASSERT_NE(Probe(test.Form).IntroForm, nullptr);
  EXPECT_EQ(QApplication::focusWidget(), Probe(test.Form).IntroForm.get())
      << "the intro has the keyboard";
  EXPECT_EQ(QGuiApplication::focusWindow(), test.Form.windowHandle()) << "inside the main window";
  Press(Qt::Key_Escape);
  ASSERT_EVENTUALLY(FirstRunDone());
}

void OpenCongratulations(TDialogKeys& test) {
  PlayerData = std::make_unique<TSpielerDaten>();
  PlayerData->Name = QStringLiteral("Anna");
  PlayerData->Datum = QDate(2026, 5, 4);
  RecordResult(QStringLiteral("00:01:23"), &test.Form);
}

void TypeAnna() {
  for (char letter : {'A', 'n', 'n', 'a'}) QTest::keyClick(QGuiApplication::focusWindow(), letter);
}

const TCase Cases[] = {
    {"information, Esc",
     "TDLG_Info",
     [](TDialogKeys&) { OpenWith(Qt::Key_F2); },
     {},
     Qt::Key_Escape,
     int(QDialog::Accepted),
     {}},
    {"information, Return",
     "TDLG_Info",
     [](TDialogKeys&) { OpenWith(Qt::Key_F2); },
     {},
     Qt::Key_Return,
     int(QDialog::Accepted),
     {}},
    {"help, Esc",
     "TDLG_Help",
     [](TDialogKeys&) { OpenWith(Qt::Key_F1); },
     {},
     Qt::Key_Escape,
     int(QDialog::Rejected),
     {}},
    {"high scores, Esc",
     "TDLG_Highscore",
     [](TDialogKeys&) { OpenWith(Qt::Key_F3); },
     {},
     Qt::Key_Escape,
     std::nullopt,
     {}},
    {"settings, Esc",
     "TDLG_Setup",
     [](TDialogKeys&) { OpenWith(Qt::Key_F4); },
     {},
     Qt::Key_Escape,
     int(QDialog::Rejected),
     {}},
    {"settings, Return",
     "TDLG_Setup",
     [](TDialogKeys&) { OpenWith(Qt::Key_F4); },
     {},
     Qt::Key_Return,
     int(QDialog::Accepted),
     {}},
    {"new game, Esc",
     "TDLG_Player",
     [](TDialogKeys&) { OpenWith(Qt::Key_F5); },
     {},
     Qt::Key_Escape,
     int(QDialog::Rejected),
     [](TDialogKeys& test) { EXPECT_FALSE(Probe(test.Form).Game.Playing); }},
    {"new game, a name and Return", "TDLG_Player", [](TDialogKeys&) { OpenWith(Qt::Key_F5); },
     TypeAnna, Qt::Key_Return, int(QDialog::Accepted),
     [](TDialogKeys& test) {
       EXPECT_TRUE(Probe(test.Form).Game.Playing);
       ASSERT_NE(PlayerData, nullptr);
       EXPECT_EQ(PlayerData->Name, "Anna");
     }},
    {"congratulations, Esc",
     "TDLG_Great",
     OpenCongratulations,
     {},
     Qt::Key_Escape,
     int(QDialog::Accepted),
     {}},
    {"congratulations, Return",
     "TDLG_Great",
     OpenCongratulations,
     {},
     Qt::Key_Return,
     int(QDialog::Accepted),
     {}},
    // It has no cancel button: Esc does nothing, Return takes the language shown.
    {"language question, Esc, then Return", "TDLG_Language", OpenLanguageQuestion,
     [] {
       Press(Qt::Key_Escape);
       QDialog* open = DialogWithKeyboard();
       EXPECT_TRUE(open && open->isVisible()) << "Esc leaves the question open";
     },
     Qt::Key_Return, std::nullopt,
     [](TDialogKeys&) { EXPECT_EQ(SetupData->Lang, DesktopLanguage()); }},
    {"exit question, Esc",
     "QMessageBox",
     [](TDialogKeys&) { OpenWith(Qt::Key_X, Qt::ControlModifier); },
     {},
     Qt::Key_Escape,
     std::nullopt,
     [](TDialogKeys& test) { EXPECT_TRUE(test.Form.isVisible()) << "Nein"; }},
    {"exit question, Return",
     "QMessageBox",
     [](TDialogKeys&) { OpenWith(Qt::Key_X, Qt::ControlModifier); },
     {},
     Qt::Key_Return,
     std::nullopt,
     [](TDialogKeys& test) { EXPECT_FALSE(test.Form.isVisible()) << "Ja"; }},
};

}  // namespace

TEST_P(TDialogKeys, EveryDialogTakesTheKeysAndAnswersEscAndReturn) {
  for (const TCase& c : Cases) {
    SCOPED_TRACE(c.What);
    // A closed window's desktop hands the keyboard back to the main window.
    if (!Form.isVisible()) Form.show();
    Form.activateWindow();
    ASSERT_EVENTUALLY(QGuiApplication::focusWindow() == Form.windowHandle());
    bool answered = false;
    std::optional<int> result;
    // Checked from the dialog's own loop once it has the keyboard; a poll that
    // never blocks the loop it runs in, cancelled when the case is over.
    QObject poll;
    std::function<void()> whenOpen = [&] {
      QDialog* dialog = DialogWithKeyboard();
      if (!dialog || qstrcmp(dialog->metaObject()->className(), c.DialogClass) != 0) {
        QTimer::singleShot(1, &poll, whenOpen);
        return;
      }
      ExpectPlaced(*dialog);
      ExpectKeysStayIn(*dialog);
      if (c.BeforeAnswer) c.BeforeAnswer();
      QObject::connect(dialog, &QDialog::finished, &poll, [&](int code) { result = code; });
      Press(c.Answer);
      answered = true;
      if (dialog->isVisible()) {
        ADD_FAILURE() << "the answer did not close " << c.DialogClass;
        dialog->reject();
      }
    };
    QTimer::singleShot(0, &poll, whenOpen);
    c.Open(*this);
    EXPECT_TRUE(answered) << c.DialogClass << " never had the keyboard";
    EXPECT_EQ(OpenDialogs(), QList<QDialog*>()) << "all closed";
    if (c.Result) {
      EXPECT_EQ(result, c.Result);
    }
    if (c.AfterwardsTrue) c.AfterwardsTrue(*this);
    EXPECT_EQ(Form.findChild<TDialogLayer*>(), nullptr) << "no layer left behind";
  }
}

INSTANTIATE_TEST_SUITE_P(BothWays, TDialogKeys,
                         testing::Values(TWhere::OwnWindows, TWhere::InMainWindow),
                         [](const testing::TestParamInfo<TWhere>& where) {
                           return where.param == TWhere::OwnWindows ? "OwnWindows" : "InMainWindow";
                         });
