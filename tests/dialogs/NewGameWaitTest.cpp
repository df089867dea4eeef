// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <optional>

#include "dialogs/Unit_DLG_Player.h"
#include "tests/dialogs/DialogDatabaseFixture.h"

namespace {

// The new game dialog in front of photos that are still being prepared: the
// test plays the library, saying how many are ready and telling the dialog.
class NewGameWait : public TDialogDatabaseFixture {
 protected:
  // The fixture's own setup runs first, so the database is ready before the dialog is built.
  // PhotosPending is replaced by a lambda that reads the test's Pending member, so the test
  // decides how many photos are still being prepared. Typing "Anna" gives Start a player name to
  // use.
  void SetUp() override {
    TDialogDatabaseFixture::SetUp();
    Dialog = std::make_unique<TDLG_Player>(nullptr);  // it reads the names stored
    Dialog->PhotosPending = [this] { return Pending; };
    Dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Dialog.get()));
    QTest::keyClicks(Dialog->ComboBox_Name.lineEdit(), "Anna");
  }
  // Pending must be set before PhotosProgressed is called, because the dialog reads the count back
  // through the lambda. Passing nullopt reports that nothing is pending any more, which lets a
  // waiting Start go ahead.
  void Prepared(std::optional<int> pending) {
    Pending = pending;
    Dialog->PhotosProgressed();
  }
  // Without an override cursor this returns ArrowCursor, so "arrow" here means no busy cursor is
  // set.
  static Qt::CursorShape Cursor() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::ArrowCursor;
  }
  void Click(TTrovGameButton& button) {
    QTest::mouseClick(&button, Qt::LeftButton, {}, button.rect().center());
  }

  // Twelve photos are still pending at first, so Start waits and the label shows "12/25".
  std::optional<int> Pending = 12;
  std::unique_ptr<TDLG_Player> Dialog;
};

}  // namespace

TEST_F(NewGameWait, StartWaitsVisiblyForThePhotosThenStarts) {
  Click(Dialog->Button_Start);
  ASSERT_TRUE(Dialog->WaitingForPhotos());
  EXPECT_TRUE(Dialog->isVisible()) << "the dialog stays up while it waits";
  EXPECT_EQ(Dialog->Label_Text->text(), "Fotos werden vorbereitet 12/25");
  EXPECT_EQ(Cursor(), Qt::BusyCursor);
  EXPECT_FALSE(Dialog->Button_Start.Enabled()) << "one start only";
  EXPECT_EQ(PlayerData, nullptr) << "no player before the game can start";
  // This second click lands on a disabled button, and the label then still follows the progress
  // from 12 to 20.
  Click(Dialog->Button_Start);
  Prepared(20);
  EXPECT_EQ(Dialog->Label_Text->text(), "Fotos werden vorbereitet 20/25");
  Prepared(std::nullopt);
  EXPECT_EQ(Dialog->result(), QDialog::Accepted);
  ASSERT_NE(PlayerData, nullptr);
  EXPECT_EQ(PlayerData->Name, "Anna");
  EXPECT_EQ(Cursor(), Qt::ArrowCursor) << "the busy cursor is gone";
}

TEST_F(NewGameWait, CancelEndsTheWaitAndStartsNothing) {
  Click(Dialog->Button_Start);
  ASSERT_TRUE(Dialog->WaitingForPhotos());
  QTest::keyClick(Dialog.get(), Qt::Key_Escape);
  EXPECT_EQ(Dialog->result(), QDialog::Rejected);
  EXPECT_EQ(PlayerData, nullptr);
  EXPECT_EQ(Cursor(), Qt::ArrowCursor);
  // The wait has already been cancelled, so a late report of ready photos must not accept the
  // dialog.
  Prepared(std::nullopt);
  EXPECT_EQ(Dialog->result(), QDialog::Rejected) << "a late set of photos starts nothing";
}

TEST_F(NewGameWait, PhotosAlreadyPreparedStartAtOnce) {
  // With nothing pending the dialog never enters its wait, and one click accepts it.
  Pending = std::nullopt;
  Click(Dialog->Button_Start);
  EXPECT_FALSE(Dialog->WaitingForPhotos());
  EXPECT_EQ(Dialog->result(), QDialog::Accepted);
  EXPECT_EQ(Cursor(), Qt::ArrowCursor);
}
