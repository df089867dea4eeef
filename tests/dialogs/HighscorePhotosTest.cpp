// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QTest>

#include "dialogs/Unit_DLG_Highscore.h"
#include "tests/Eventually.h"
#include "tests/dialogs/DialogDatabaseFixture.h"

namespace {

class HighscorePhotos : public TDialogDatabaseFixture {
 protected:
  void Store(const QString& name, int seconds, bool ownPhotos) {
    PlayerData = std::make_unique<TSpielerDaten>();
    PlayerData->Name = name;
    PlayerData->Datum = QDate(2026, 12, 13);
    PlayerData->Spielzeit = std::chrono::seconds(seconds);
    PlayerData->OwnPhotos = ownPhotos;
    QString id;
    ASSERT_TRUE(InsertResult(id));
    PlayerData.reset();
  }
  // The hint of the row as the mouse over its name cell builds it.
  static std::string HintOver(TDLG_Highscore& dialog, int row) {
    TTrovDsgStringGrid& grid = dialog.StringGrid_Highscore;
    MoveOverCell(grid, 1, row);
    EXPECT_EVENTUALLY(grid.LastHintRow() == row && !grid.RowHint().isEmpty());
    return grid.RowHint().toStdString();
  }
  TGermanDates Dates;
};

}  // namespace

// Own photos add a fourth line; the built-in ones, the rule, leave the three.
// Both kinds stand in one list, ranked by play time alone.
TEST_F(HighscorePhotos, TheRowHintNamesOwnPhotosInAFourthLine) {
  Store("Anna", 70, true);
  Store("Ben", 60, false);
  for (int language : {LangGerman, LangEnglish}) {
    ApplyLanguage(language);
    TDLG_Highscore dialog(nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ASSERT_EQ(dialog.StringGrid_Highscore.RowCount(), 3);
    if (language == LangGerman) {
      EXPECT_EQ(HintOver(dialog, 1), "Name: Ben\nDatum: 13.12.2026\nSpielzeit: 00:01:00\n");
      EXPECT_EQ(HintOver(dialog, 2),
                "Name: Anna\nDatum: 13.12.2026\nSpielzeit: 00:01:10\nFotos: Eigene Fotos\n");
    } else {
      EXPECT_EQ(HintOver(dialog, 2),
                "Name: Anna\nDate: 13.12.2026\nTime: 00:01:10\nPhotos: Own photos\n");
    }
  }
}
