// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QFile>

#include "persistence/PendingResults.h"
#include "persistence/PhotoStore.h"
#include "persistence/SQLUtils.h"
#include "tests/DatabaseFixture.h"

namespace {

// Every test starts with freshly created tables and an empty PhotoChoice. TearDown empties
// PhotoChoice again before the fixture's own teardown, so no test sees a choice left by another.
class TPhotoStore : public TDatabaseFixture {
 protected:
  void SetUp() override {
    TDatabaseFixture::SetUp();
    ASSERT_TRUE(CreateTables());
    PhotoChoice = {};
  }
  void TearDown() override {
    PhotoChoice = {};
    TDatabaseFixture::TearDown();
  }
  // What the next start reads: a connection of its own to the same file.
  TPhotoChoice ReadBySecondRun() {
    // Replacing Database makes LoadPhotoChoice and every later call in the test use the new
    // connection to FilePath(), not the one the writes went through.
    Database = std::make_unique<TSQLiteDatabase>(FilePath());
    return LoadPhotoChoice();
  }
  // Returns the CREATE statement SQLite keeps for the table, or an empty string when no table has
  // that name, so two calls can compare a schema before and after.
  QString TableSql(const char* table) {
    const auto sql = Database->Query(
        QStringLiteral("SELECT sql FROM sqlite_master WHERE name=\"%1\"").arg(table));
    return sql->RowCount() > 0 ? sql->CellText(0) : QString();
  }
  // Name and date stay fixed and only the play time and photo kind change; the returned id lets a
  // test pick out its row.
  QString StoreResult(bool ownPhotos, int seconds) {
    PlayerData->Name = "Anna";
    PlayerData->Datum = QDate(2026, 12, 13);
    PlayerData->Spielzeit = std::chrono::seconds(seconds);
    PlayerData->OwnPhotos = ownPhotos;
    QString id;
    EXPECT_TRUE(InsertResult(id));
    return id;
  }
};

// With nothing saved, loading gives a default-constructed TPhotoChoice, and reading must not
// create tab_fotos.
TEST_F(TPhotoStore, NothingStoredMeansTheBuiltInPhotos) {
  EXPECT_EQ(LoadPhotoChoice(), TPhotoChoice{});
  EXPECT_FALSE(Database->HasTable("tab_fotos")) << "made by the first write only";
}

TEST_F(TPhotoStore, TheChoiceIsReadBackByTheNextRunByteForByte) {
  const QString plain = Folder.filePath("Fotos/Urlaub 2026 – Oma's \"Garten\"");
  // A name the file system holds as Latin-1: no valid UTF-8.
  const QString notUtf8 = QFile::decodeName(QFile::encodeName(Folder.path()) + "/Bilder-\xe9t\xe9");
  // Each choice is saved over the one before, so the loop also checks that a save replaces the
  // stored choice rather than adding to it.
  for (const TPhotoChoice& wanted :
       {TPhotoChoice{true, plain}, TPhotoChoice{false, plain}, TPhotoChoice{true, notUtf8}}) {
    SavePhotoChoice(wanted);
    EXPECT_EQ(PhotoChoice, wanted);
    const TPhotoChoice read = ReadBySecondRun();
    EXPECT_EQ(read, wanted);
    // Equal QStrings are not enough here: the encoded names must match byte for byte, or the
    // folder could not be found again on disk.
    EXPECT_EQ(QFile::encodeName(read.Folder), QFile::encodeName(wanted.Folder));
  }
}

TEST_F(TPhotoStore, TheTwoOlderTablesStayAsTheyWere) {
  const QString setup = TableSql("tab_setup"), results = TableSql("tab_spieler");
  SavePhotoChoice({true, "/home/anna/Bilder"});
  (void)StoreResult(true, 90);
  EXPECT_EQ(TableSql("tab_setup"), setup);
  EXPECT_EQ(TableSql("tab_spieler"), results);
  const auto row = Database->Query("SELECT * FROM tab_spieler");
  // Four columns, as many as the values in the row an older program writes.
  EXPECT_EQ(row->ColumnCount(), 4);
}

TEST_F(TPhotoStore, AFailedWriteKeepsTheStoredChoice) {
  SavePhotoChoice({true, "/home/anna/Bilder"});
  Raw("PRAGMA query_only = 1");
  // With query_only set, the save must report an error, and both the in-memory choice and the
  // stored row must keep the earlier folder.
  EXPECT_NE(ErrorOf([] { SavePhotoChoice({false, "/elsewhere"}); }), "(no error)");
  EXPECT_EQ(PhotoChoice, (TPhotoChoice{true, "/home/anna/Bilder"}));
  Raw("PRAGMA query_only = 0");
  EXPECT_EQ(ReadBySecondRun(), (TPhotoChoice{true, "/home/anna/Bilder"}));
}

// The list runs from the shortest time: ownAgain (60 s) is row 0, builtIn (70 s) row 1 and own (80
// s) row 2. So the window (0, 1) holds only ownAgain, (1, 1) holds no own photos, and own ranks 3.
TEST_F(TPhotoStore, EachResultKeepsItsPhotoKindBesideItsRow) {
  const QString own = StoreResult(true, 80);
  const QString builtIn = StoreResult(false, 70);
  const QString ownAgain = StoreResult(true, 60);
  EXPECT_EQ(ResultsWithOwnPhotos(0, 10), (QSet<QString>{own, ownAgain}));
  EXPECT_EQ(ResultsWithOwnPhotos(0, 1), (QSet<QString>{ownAgain})) << "the list's first row only";
  EXPECT_EQ(ResultsWithOwnPhotos(1, 1), QSet<QString>{}) << builtIn.toStdString();
  EXPECT_EQ(RankOfResult(own), 3) << "one list, whatever the photos";
}

TEST_F(TPhotoStore, ResultsOfAnOlderProgramCountAsBuiltIn) {
  // An old row has no photo entry beside it, so it must not count as own photos.
  Raw("INSERT INTO tab_spieler VALUES (\"SR00000001\",\"Alt\",\"2010-05-17\",\"00:02:00\")");
  EXPECT_TRUE(ResultsWithOwnPhotos(0, 10).isEmpty());
  const QString own = StoreResult(true, 60);
  EXPECT_EQ(ResultsWithOwnPhotos(0, 10), QSet<QString>{own});
}

TEST_F(TPhotoStore, AResultThatWaitedKeepsItsPhotoKind) {
  SetPendingResultsFile(Folder.filePath("state/pending-results"));
  PlayerData->Name = "Ben";
  PlayerData->Spielzeit = std::chrono::seconds(75);
  PlayerData->OwnPhotos = true;
  ASSERT_TRUE(KeepPendingResult(*PlayerData));
  // Only the pending file still holds the result, so the own-photos flag must survive the round
  // trip through it.
  ForgetPendingResultsInMemory();  // the file alone carries it, as after a quit
  ASSERT_EQ(StorePendingResults(), 1);
  EXPECT_EQ(ResultsWithOwnPhotos(0, 10).size(), 1);
}

}  // namespace
