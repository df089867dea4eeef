// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSet>

#include "persistence/SQLUtils.h"
#include "tests/ChildWithPipe.h"
#include "tests/DatabaseFixture.h"

namespace {

// Fixture for tests that need the tables: every test starts on a file whose tables already exist
// and whose statement log is empty.
class TStore : public TDatabaseFixture {
 protected:
  void SetUp() override {
    TDatabaseFixture::SetUp();
    ASSERT_TRUE(CreateTables());
    // Empties the log of the table-making statements, so SentWrite and the statement counts in the
    // tests see only what the test's own calls send.
    TakeStatements();
  }

  // Stores one result under the name and returns the identifier InsertResult drew. playTime must
  // have three colon-separated parts: "00:02:10" becomes 0*3600 + 2*60 + 10 = 130 seconds, and
  // hours past 23 are kept, since they are only multiplied.
  QString StoreResult(const QString& name, const QString& playTime,
                      const QDate& date = {2026, 12, 10}) {
    PlayerData->Name = name;
    PlayerData->Datum = date;
    const QStringList parts = playTime.split(':');
    PlayerData->Spielzeit =
        std::chrono::seconds(parts[0].toInt() * 3600 + parts[1].toInt() * 60 + parts[2].toInt());
    QString id;
    // EXPECT rather than ASSERT: a failed insert is recorded, and the helper still returns the id,
    // which stays empty.
    EXPECT_TRUE(InsertResult(id));
    return id;
  }

  // Every row of the high-score list as "name|date|time".
  QStringList HighscoreRows() {
    const auto list = QueryHighscoreList();
    QStringList rows;
    // Rows come in the list's own order, so tests that store equal times sort the result before
    // comparing.
    for (; !list->AtEnd(); list->MoveNext())
      rows << list->CellText(list->ColumnIndex("Name")) + "|" +
                  list->CellText(list->ColumnIndex("Datum")) + "|" +
                  list->CellText(list->ColumnIndex("Spielzeit"));
    return rows;
  }

  // The rank of every row is its position in the list; the number of rows.
  int ExpectEveryRankIsItsPosition() {
    const auto list = QueryHighscoreList();
    int position = 0;
    for (; !list->AtEnd(); list->MoveNext()) {
      ++position;
      const QString id = list->CellText(list->ColumnIndex("Spieler_ID"));
      // Ties must not share a rank: two equal times at positions 2 and 3 must get 2 and 3, not 2
      // twice.
      EXPECT_EQ(RankOfResult(id), position)
          << id.toStdString() << " "
          << list->CellText(list->ColumnIndex("Spielzeit")).toStdString();
    }
    // The count lets callers check the number of rows as well as the ranks.
    return position;
  }

  // The write among the statements sent: the last one before COMMIT.
  QString SentWrite() {
    const QStringList sent = TakeStatements();
    const qsizetype begin = sent.indexOf("BEGIN IMMEDIATE TRANSACTION");
    const qsizetype commit = sent.indexOf("COMMIT");
    // indexOf finds the first BEGIN and the first COMMIT. For the log [BEGIN IMMEDIATE
    // TRANSACTION, SELECT MAX..., INSERT ..., COMMIT], commit is 3 and begin is 0, so sent[2], the
    // INSERT, is returned. A missing pair, or a COMMIT right after BEGIN, gives "(no write)",
    // which fails the comparison with a readable text.
    return begin >= 0 && commit > begin + 1 ? sent[commit - 1] : QString("(no write)");
  }
};

using TFreshDatabase = TDatabaseFixture;

}  // namespace

TEST_F(TFreshDatabase, CreateTablesOnceThenOnlyLooks) {
  EXPECT_TRUE(CreateTables());
  EXPECT_TRUE(Errors.isEmpty());
  const QStringList first = TakeStatements();
  // On a fresh file each CREATE follows the sqlite_master look that found its table missing: look,
  // tab_setup, look, tab_spieler, then the index on Spielzeit.
  ASSERT_GE(first.size(), 5);
  EXPECT_EQ(first[1],
            "CREATE TABLE tab_setup (\r\nSetup_ID VARCHAR(10) PRIMARY KEY\r\n,Sound "
            "TINYINT\r\n,Music TINYINT\r\n"
            ",Volume INTEGER\r\n,Lang INTEGER\r\n);\r\n");
  EXPECT_EQ(
      first[3],
      "CREATE TABLE tab_spieler (\r\nSpieler_ID VARCHAR(10) PRIMARY KEY\r\n,Name VARCHAR(50)\r\n"
      ",Datum DATE\r\n,Spielzeit TIME\r\n);\r\n");
  EXPECT_EQ(first[4],
            "CREATE INDEX IF NOT EXISTS idx_tab_spieler_Spielzeit ON tab_spieler (Spielzeit)");
  // The rank's counters come after, made in one write transaction of their own.
  EXPECT_EQ(first[5],
            "select [sql] from sqlite_master where [type] = 'table' and "
            "lower(name) = 'tab_rangzaehler' ");
  // The counters are made inside BEGIN IMMEDIATE ... COMMIT, so the log ends with COMMIT.
  EXPECT_EQ(first[6], "BEGIN IMMEDIATE TRANSACTION");
  EXPECT_EQ(first.back(), "COMMIT");
  // A second call creates nothing. The index statement is still sent, but IF NOT EXISTS makes it
  // harmless, and the last statement checks that the counters agree with the rows.
  EXPECT_TRUE(CreateTables());
  const QStringList second = TakeStatements();
  ASSERT_EQ(second.size(), 5)
      << "the three looks, the index that is there already, and whether the counters agree";
  EXPECT_TRUE(second[0].startsWith("select [sql] from sqlite_master"));
  EXPECT_TRUE(second[4].startsWith("SELECT (SELECT COALESCE(SUM(Anzahl),0) FROM tab_rangzaehler"));
}

TEST_F(TFreshDatabase, OnlyTheMissingTableIsMade) {
  ASSERT_TRUE(CreateTables());
  SaveSetup();
  // Only tab_spieler is dropped: CreateTables must remake it and leave the saved settings row in
  // place, so tab_setup still holds one row.
  Raw("DROP TABLE tab_spieler");
  EXPECT_TRUE(CreateTables());
  EXPECT_TRUE(Database->HasTable("tab_spieler"));
  EXPECT_EQ(Database->Query("SELECT * FROM tab_setup")->RowCount(), 1);
}

TEST_F(TFreshDatabase, TablesThatCannotBeMadeAreNamedInGerman) {
  // query_only makes every write fail; all failures are reported together in one German message
  // that names both tables, each line ending in \r\n.
  Raw("PRAGMA query_only = 1");
  EXPECT_FALSE(CreateTables());
  ASSERT_EQ(Errors.size(), 1);
  EXPECT_EQ(Errors[0],
            "Fehler beim Erstellen folgender Tabellen:\n\n\"Einstellungen\"\r\n\"Spieler\"\r\n");
}

TEST_F(TStore, RecordIdentifiers) {
  // The number is padded to eight digits after the prefix ("7" gives "SR00000007"); a longer
  // number is kept whole ("123456789" gives "SR123456789").
  EXPECT_EQ(FormatRecordId("SR", "7"), "SR00000007");
  EXPECT_EQ(FormatRecordId("SR", "123456789"), "SR123456789");
  // On an empty table the next identifier is SR00000001.
  EXPECT_EQ(NextRecordId("SR", "tab_spieler", "Spieler_ID"), "SR00000001");
  // LTRIM strips the prefix and CAST makes the rest an integer, so the next number is the numeric
  // maximum plus one, not the text maximum.
  EXPECT_EQ(TakeStatements().last(),
            "SELECT MAX(CAST(LTRIM(Spieler_ID,\"SR\") AS INTEGER)) + 1 ID FROM tab_spieler");
  EXPECT_EQ(StoreResult("A", "00:01:00"), "SR00000001");
  EXPECT_EQ(StoreResult("B", "00:01:00"), "SR00000002");
  // After the raw SR99999999 the next number is 100000000. It has nine digits, so it gets no
  // padding and becomes SR100000000.
  Raw("INSERT INTO tab_spieler VALUES ('SR99999999', 'C', '2026-01-01', '00:00:09')");
  EXPECT_EQ(StoreResult("D", "00:01:00"), "SR100000000");

  TakeStatements();
  // A missing table gives an empty identifier, and only the existence check is sent, with no MAX
  // query.
  EXPECT_EQ(NextRecordId("SR", "tab_nichts", "Spieler_ID"), "");
  EXPECT_EQ(TakeStatements().size(), 1) << "only the existence check";
}

TEST_F(TStore, SettingsInsertThenUpdate) {
  LoadSetup();
  // Defaults before anything is stored: sound and music on, volume 50, language 0.
  EXPECT_TRUE(SetupData->Sound && SetupData->Music);
  EXPECT_EQ(SetupData->Volume, 50);
  EXPECT_EQ(SetupData->Lang, 0);
  EXPECT_FALSE(FirstRunDone());

  SaveSetup();
  // The first save inserts a row with a fresh SP identifier and writes booleans as 1 and 0. The
  // second save updates that same row by its identifier.
  EXPECT_EQ(SentWrite(),
            "INSERT INTO tab_setup "
            "(\r\nSetup_ID\r\n,Sound\r\n,Music\r\n,Volume\r\n,Lang\r\n)\r\nVALUES (\r\n"
            "\"SP00000001\"\r\n,1\r\n,1\r\n,50\r\n,0\r\n);\r\n");
  SetupData->Sound = false;
  SetupData->Volume = 80;
  SetupData->Lang = 2;
  SaveSetup();
  EXPECT_EQ(SentWrite(),
            "UPDATE tab_setup\r\nSET Sound=0\r\n,Music=1\r\n,Volume=80\r\n,Lang=2\r\nWHERE "
            "Setup_ID=\"SP00000001\"\r\n");

  // A fresh settings object before LoadSetup proves that the values read back come from the file,
  // not from memory.
  SetupData = std::make_unique<TSetupDaten>();
  LoadSetup();
  EXPECT_FALSE(SetupData->Sound);
  EXPECT_TRUE(SetupData->Music);
  EXPECT_EQ(SetupData->Volume, 80);
  EXPECT_EQ(SetupData->Lang, 2);
}

TEST_F(TStore, UnreadableStoredValuesFallBack) {
  // In the raw row Sound is stored as 2 and Volume as NULL. Sound 2 reads as false, the NULL
  // volume falls back to 50, and Lang 7 is taken as stored.
  Raw("INSERT INTO tab_setup VALUES ('SP00000001', 2, 1, NULL, 7)");
  LoadSetup();
  EXPECT_FALSE(SetupData->Sound);
  EXPECT_TRUE(SetupData->Music);
  EXPECT_EQ(SetupData->Volume, 50);
  EXPECT_EQ(SetupData->Lang, 7);
}

TEST_F(TStore, FirstRunMarkerIsWrittenOnce) {
  MarkFirstRun();
  // The marker is a tab_setup row of its own whose values are all 0, drawn here as SP00000002.
  EXPECT_EQ(SentWrite(),
            "INSERT INTO tab_setup "
            "(\r\nSetup_ID\r\n,Sound\r\n,Music\r\n,Volume\r\n,Lang\r\n)\r\nVALUES (\r\n"
            "\"SP00000002\"\r\n,0\r\n,0\r\n,0\r\n,0\r\n);\r\n");
  EXPECT_TRUE(FirstRunDone());
  TakeStatements();
  MarkFirstRun();
  // A second call only looks: the existence check and the lookup find the marker, so nothing is
  // written.
  EXPECT_EQ(TakeStatements().size(), 2) << "existence check and lookup, no write";
  LoadSetup();
  // The settings still read as defaults, so the zeroed marker row is never taken for settings.
  EXPECT_EQ(SetupData->Volume, 50) << "the marker is no settings row";
}

TEST_F(TFreshDatabase, WithoutTheSettingsTableNothingIsTouched) {
  SetupData->Volume = 33;
  // Without tab_setup, loading leaves the settings in memory untouched. Each write names the
  // missing table through the error channel.
  LoadSetup();
  EXPECT_EQ(SetupData->Volume, 33) << "nothing stored: the settings stay";
  EXPECT_EQ(ErrorOf([] { SaveSetup(); }), "No such table: tab_setup");
  TSetupDaten wanted;
  wanted.Volume = 70;
  EXPECT_EQ(ErrorOf([&] { SaveSetupAs(wanted); }), "No such table: tab_setup");
  EXPECT_FALSE(FirstRunDone());
  EXPECT_EQ(ErrorOf([] { MarkFirstRun(); }), "No such table: tab_setup");
  EXPECT_EQ(SetupData->Volume, 33);
  QString id = "unchanged";
  // A failed insert returns false and leaves the caller's id as it was.
  EXPECT_FALSE(InsertResult(id));
  EXPECT_EQ(id, "unchanged");
  QStringList names{"x"};
  // ReadPlayerNames fails, but it still empties the list it was given.
  EXPECT_FALSE(ReadPlayerNames(names));
  EXPECT_TRUE(names.isEmpty());
  // Rank 0 stands for "no table", unlike an unknown id in a filled table.
  EXPECT_EQ(RankOfResult("SR00000001"), 0);
}

TEST_F(TStore, TheResultStatement) {
  PlayerData->Name = "Jo \"der Blitz\"";
  PlayerData->Datum = QDate(2026, 3, 4);
  // 25*3600 + 13*60 + 7 = 90787 seconds is written as "25:13:07", so a time of more than a day
  // keeps its hours.
  PlayerData->Spielzeit = std::chrono::seconds(25 * 3600 + 13 * 60 + 7);
  QString id;
  ASSERT_TRUE(InsertResult(id));
  // Strings go in double quotes, and a quote inside a name is doubled, so "der Blitz" in quotes
  // becomes ""der Blitz"" inside the literal.
  EXPECT_EQ(
      SentWrite(),
      "INSERT INTO tab_spieler (\r\nSpieler_ID\r\n,Name\r\n,Datum\r\n,Spielzeit\r\n)\r\nVALUES "
      "(\r\n"
      "\"SR00000001\"\r\n,\"Jo \"\"der Blitz\"\"\"\r\n,\"2026-03-04\"\r\n,\"25:13:07\"\r\n);\r\n");
  EXPECT_EQ(HighscoreRows(), QStringList{"Jo \"der Blitz\"|2026-03-04|25:13:07"});
}

TEST_F(TStore, EveryNameComesBackExactlyAndNothingElseChanges) {
  // Quotes, SQL fragments, column names, 10000 characters, multi-byte text, tabs and line breaks
  // must each come back exactly.
  const QString names[] = {"\"",
                           "'",
                           "O'Brien",
                           "Name",
                           "Spieler_ID",
                           "\"); DROP TABLE tab_spieler; --",
                           "  blanks around  ",
                           QString(10000, QChar('x')),
                           QString::fromUtf8("Jürgen Größe"),
                           QString::fromUtf8("Muñoz ß ¿¡"),
                           QString::fromUtf8("王小明 🎉"),
                           "tab\there",
                           "line\nbreak"};
  QStringList expected;
  int rows = 0;
  for (const QString& name : names) {
    StoreResult(name, "00:00:01");
    ++rows;
    expected << name + "|2026-12-10|00:00:01";
    QStringList stored;
    ASSERT_TRUE(ReadPlayerNames(stored));
    EXPECT_TRUE(stored.contains(name)) << name.left(40).toStdString();
    EXPECT_EQ(stored.size(), rows);
    // The row count grows by exactly one per name, so no name, the DROP TABLE one included,
    // changes anything but its own row.
    EXPECT_EQ(Database->Query("SELECT * FROM tab_spieler")->RowCount(), rows);
  }
  // All times are equal, so the list order is not fixed; both sides are sorted before comparing.
  QStringList read = HighscoreRows();
  read.sort();
  expected.sort();
  EXPECT_EQ(read, expected);
}

TEST_F(TStore, RanksAndPlayerNames) {
  const QString slow1 = StoreResult("Anna", "00:02:10");
  const QString slow2 = StoreResult("anna", "00:02:10");
  const QString fast = StoreResult("Anna", "00:01:30");
  // 1:30 is the fastest time, so that result ranks first.
  EXPECT_EQ(RankOfResult(fast), 1);
  const int a = RankOfResult(slow1), b = RankOfResult(slow2);
  // The two 2:10 ties take ranks 2 and 3 in either order.
  EXPECT_EQ(QSet<int>({a, b}), QSet<int>({2, 3}));
  EXPECT_EQ(RankOfResult("SR00000099"), 3) << "an unknown identifier counts every row";
  QStringList names;
  ASSERT_TRUE(ReadPlayerNames(names));
  names.sort();
  // Names are told apart by case: "Anna" is listed once for two results, and "anna" separately.
  EXPECT_EQ(names, (QStringList{"Anna", "anna"}));
}

TEST_F(TStore, ANulInANameIsDroppedAndTheResultKept) {
  StoreResult(QString::fromUtf16(u"An\u0000na\u0001", 6), "00:00:07");
  QStringList names;
  ASSERT_TRUE(ReadPlayerNames(names));
  EXPECT_EQ(names, QStringList{QString::fromUtf16(u"Anna\u0001")});
}

TEST_F(TStore, ANameStoredBothIn8BitAndInUtf8IsListedOnce) {
  Raw("INSERT INTO tab_spieler VALUES ('SR00000001', CAST(X'4AFC7267656E' AS TEXT), "
      "'2009-01-01', '00:01:00')");  // "Jürgen" in Windows-1252
  StoreResult("Anna", "00:02:00");
  StoreResult(QString::fromUtf8("Jürgen"), "00:03:00");
  StoreResult("Anna", "00:04:00");
  QStringList names;
  ASSERT_TRUE(ReadPlayerNames(names));
  // The raw row's 8-bit name and the UTF-8 spelling are listed as one name, with Jürgen first.
  EXPECT_EQ(names, (QStringList{QString::fromUtf8("Jürgen"), "Anna"}));
  // The file itself still holds three different Name values, so the merge happens only when
  // reading.
  EXPECT_EQ(Database->Query("SELECT DISTINCT Name FROM tab_spieler")->RowCount(), 3)
      << "nothing stored is rewritten";
}

TEST_F(TStore, ClearingStartsTheNumberingAgain) {
  QStringList names;
  ASSERT_TRUE(ReadPlayerNames(names));
  EXPECT_TRUE(names.isEmpty());
  // With an empty table, even a known-looking id ranks 0.
  EXPECT_EQ(RankOfResult("SR00000001"), 0);
  StoreResult("A", "00:00:05");
  StoreResult("B", "00:00:06");
  ClearResults();
  EXPECT_TRUE(HighscoreRows().isEmpty());
  // The next identifier comes from the MAX of the rows that remain, so after clearing, numbering
  // restarts at SR00000001.
  EXPECT_EQ(StoreResult("C", "00:00:07"), "SR00000001");
}

TEST_F(TStore, ClearingInsideAnOpenTransactionTouchesNothing) {
  StoreResult("A", "00:00:05");
  Database->StartTransaction();
  // Clearing while a caller's transaction is open fails and leaves that transaction open; after
  // the commit the one row is still there.
  EXPECT_NE(ErrorOf([] { ClearResults(); }), "(no error)");
  EXPECT_TRUE(Database->InTransaction());
  Database->CommitTransaction();
  EXPECT_EQ(HighscoreRows().size(), 1);
}

TEST_F(TStore, AWriteRefusedOnceDoesNotBlockTheNext) {
  StoreResult("A", "00:00:05");
  Raw("PRAGMA query_only = 1");
  PlayerData->Name = "B";
  QString id;
  const QString message = ErrorOf([&] { static_cast<void>(InsertResult(id)); });
  // Error code 8 is SQLite's read-only error, and the message begins with the layer's own text.
  EXPECT_TRUE(message.startsWith(
      "Error executing SQL statement.\rError [8]: Attempt to write a readonly database."))
      << message.toStdString();
  EXPECT_FALSE(Database->InTransaction()) << "the failed write's own transaction is rolled back";
  SetupData->Volume = 70;
  EXPECT_NE(ErrorOf([] { SaveSetup(); }), "(no error)");
  EXPECT_NE(ErrorOf([] { MarkFirstRun(); }), "(no error)");
  // While query_only is on, each kind of write fails, and none of them leaves the layer stuck.
  EXPECT_NE(ErrorOf([] { ClearResults(); }), "(no error)");
  Raw("PRAGMA query_only = 0");
  // The refused B took no number, so C gets SR00000002.
  EXPECT_EQ(StoreResult("C", "00:00:07"), "SR00000002");
  SaveSetup();
  EXPECT_EQ(HighscoreRows(), (QStringList{"A|2026-12-10|00:00:05", "C|2026-12-10|00:00:07"}));
}

// SQLite rolls a transaction back by itself on a full disk; the writer's own
// ROLLBACK then fails, and the layer must not think the transaction still open.
TEST_F(TStore, AfterAFullDiskIsFreedTheNextResultIsStored) {
  StoreResult("A", "00:00:05");
  const auto pages = Database->Query("PRAGMA page_count");
  // max_page_count is set to the current page_count, so the file cannot grow any further.
  Raw(("PRAGMA max_page_count = " + pages->CellText(0)).toUtf8().constData());
  PlayerData->Name = QString(20000, QLatin1Char('x'));  // needs pages the file may not have
  QString id;
  const QString message = ErrorOf([&] { static_cast<void>(InsertResult(id)); });
  // Code 13 is SQLite's full-database error.
  EXPECT_TRUE(message.contains("Error [13]")) << message.toStdString();
  EXPECT_FALSE(Database->InTransaction());
  // Raising the limit again lets C take SR00000002, the number the failed write never used.
  Raw("PRAGMA max_page_count = 1073741823");
  EXPECT_EQ(StoreResult("C", "00:00:07"), "SR00000002");
  SetupData->Volume = 70;
  SaveSetup();
  EXPECT_EQ(HighscoreRows(), (QStringList{"A|2026-12-10|00:00:05", "C|2026-12-10|00:00:07"}));
}

TEST_F(TStore, ALastingLockElsewhereFailsAndWritesNothingHalf) {
  StoreResult("A", "00:00:05");
  // The 100 ms busy timeout bounds how long each blocked statement waits for the lock.
  Database->SetBusyTimeout(100);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(FilePath().toUtf8().constData(), &other), SQLITE_OK);
  // The second connection holds an exclusive lock for as long as it stays open.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  PlayerData->Name = "B";
  QString id;
  EXPECT_EQ(ErrorOf([&] { static_cast<void>(InsertResult(id)); }),
            "Could not prepare SQL statement");
  EXPECT_EQ(ErrorOf([] { SaveSetup(); }), "Could not prepare SQL statement");
  QStringList names;
  EXPECT_EQ(ErrorOf([&] { ReadPlayerNames(names); }), "Could not prepare SQL statement");
  // A failure while preparing leaves no transaction open behind it.
  EXPECT_FALSE(Database->InTransaction());
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // Once the lock is gone, the next identifier is SR00000002, which shows the blocked B wrote
  // nothing.
  EXPECT_EQ(StoreResult("C", "00:00:07"), "SR00000002");
  EXPECT_EQ(HighscoreRows().size(), 2);
}

TEST_F(TStore, AWriterKilledMidStreamLeavesASoundFileWithEveryReturnedResult) {
  Database.reset();
  // The child opens its own connection and inserts without end. It writes each identifier to the
  // pipe only after InsertResult returned true; exit codes 2 and 3 tell a failed insert from a
  // failed pipe write.
  TChildWithPipe child([&](int writeEnd) {
    Database = std::make_unique<TSQLiteDatabase>(FilePath());
    PlayerData = std::make_unique<TSpielerDaten>();
    PlayerData->Datum = QDate(2026, 12, 10);
    for (int i = 0;; ++i) {
      PlayerData->Name = QString("Spieler %1").arg(i);
      PlayerData->Spielzeit = std::chrono::seconds(i);
      QString id;
      if (!InsertResult(id)) _exit(2);
      const QByteArray line = id.toLatin1() + "\n";
      if (write(writeEnd, line.constData(), static_cast<size_t>(line.size())) < 0) _exit(3);
    }
  });
  ASSERT_TRUE(child.Started());
  QStringList returned;
  QByteArray pending;
  char buffer[256];
  // A read may end in the middle of a line, so pending keeps the bytes until a newline completes
  // one identifier.
  while (returned.size() < 40) {
    const ssize_t got = read(child.ReadEnd, buffer, sizeof buffer);
    ASSERT_GT(got, 0);
    pending.append(buffer, got);
    while (pending.contains('\n')) {
      const qsizetype end = pending.indexOf('\n');
      returned << QString::fromLatin1(pending.left(end));
      pending.remove(0, end + 1);
    }
  }
  // SIGKILL stops the child at once, most likely in the middle of an insert.
  kill(child.Pid, SIGKILL);
  waitpid(child.Pid, nullptr, 0);

  Database = std::make_unique<TSQLiteDatabase>(FilePath());
  const auto check = Database->Query("PRAGMA integrity_check");
  EXPECT_EQ(check->CellText(0), "ok");
  const auto rows = Database->Query("SELECT Spieler_ID FROM tab_spieler");
  QSet<QString> stored;
  for (; !rows->AtEnd(); rows->MoveNext()) stored.insert(rows->CellText(0));
  // Every identifier the child reported must be in the file. Rows written after the last report
  // may be there or not.
  for (const QString& id : returned) EXPECT_TRUE(stored.contains(id)) << id.toStdString();
}

namespace {

// The names stored in the file at the path, read past the layer.
QStringList NamesInFile(const QString& path) {
  QStringList names;
  sqlite3* db = nullptr;
  // The file is opened read-only, past the layer's connection, so this shows what the file at the
  // path holds. If the open or the query fails, the list comes back empty.
  if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT Name FROM tab_spieler ORDER BY Spieler_ID", -1, &statement,
                           nullptr) == SQLITE_OK)
      while (sqlite3_step(statement) == SQLITE_ROW)
        names << QString::fromUtf8(
            reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return names;
}

}  // namespace

TEST_F(TStore, AFileDeletedMovedOrReplacedWhileRunningGetsTheNextResultAtItsPath) {
  StoreResult("A", "00:00:05");
  ASSERT_TRUE(QFile::remove(FilePath()));
  // The deleted file is made again, tables included, so B gets SR00000001.
  EXPECT_EQ(StoreResult("B", "00:00:06"), "SR00000001") << "a new file, made as at start-up";
  EXPECT_EQ(NamesInFile(FilePath()), QStringList{"B"});
  EXPECT_TRUE(Database->HasTable("tab_setup"));

  // Moved away, and a copy put back in its place.
  ASSERT_TRUE(QFile::rename(FilePath(), FilePath() + ".old"));
  ASSERT_TRUE(QFile::copy(FilePath() + ".old", FilePath()));
  // C goes into the copy now at the path, while the moved .old file still holds only B.
  StoreResult("C", "00:00:07");
  EXPECT_EQ(NamesInFile(FilePath()), (QStringList{"B", "C"}));
  EXPECT_EQ(NamesInFile(FilePath() + ".old"), QStringList{"B"});

  // The whole folder gone.
  ASSERT_TRUE(QDir(Folder.path()).removeRecursively());
  StoreResult("D", "00:00:08");
  // After the folder is removed, D is alone in a newly made file.
  EXPECT_EQ(NamesInFile(FilePath()), QStringList{"D"});
  SetupData->Volume = 70;
  SaveSetup();

  // A folder in the file's place fails each write once, until it is gone.
  ASSERT_TRUE(QFile::remove(FilePath()));
  ASSERT_TRUE(QDir().mkdir(FilePath()));
  QString id;
  // While a directory sits at the path, each write fails to open the file.
  EXPECT_TRUE(ErrorOf([&] { (void)InsertResult(id); }).startsWith("Failed to open database"));
  EXPECT_NE(ErrorOf([] { ClearResults(); }), "(no error)");
  ASSERT_TRUE(QDir().rmdir(FilePath()));
  // With the directory gone, E is stored as SR00000001 in a fresh file.
  EXPECT_EQ(StoreResult("E", "00:00:09"), "SR00000001");
  EXPECT_EQ(NamesInFile(FilePath()), QStringList{"E"});
}

// Another program on the same file (a second login, a second machine on a shared
// home) stores its result just after this one drew its identifier.
TEST_F(TStore, ASecondWriterBetweenTheIdentifierAndTheInsertLosesNoResult) {
  StoreResult("A", "00:00:05");
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(FilePath().toUtf8().constData(), &other), SQLITE_OK);
  // The other program draws its number by the same rule: the numeric MAX plus one, padded to eight
  // digits.
  const char* otherInsert =
      "INSERT INTO tab_spieler SELECT 'SR' || printf('%08d', MAX(CAST(LTRIM(Spieler_ID, 'SR') AS "
      "INTEGER)) + 1), 'Other', '2026-12-10', '00:00:06' FROM tab_spieler";
  // The layer's next statement after the identifier's query: the other program
  // writes before it runs.
  bool drawn = false, tried = false, otherStored = false;
  Database->OnStatement = [&](const QString& sql) {
    if (drawn && !tried) {
      tried = true;
      otherStored = sqlite3_exec(other, otherInsert, nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    // drawn is set only after the check above, so the other insert runs at the statement after the
    // identifier query, not at the query itself.
    drawn = drawn || sql.startsWith("SELECT MAX(CAST(LTRIM(Spieler_ID");
  };
  PlayerData->Name = "B";
  PlayerData->Spielzeit = std::chrono::seconds(7);
  QString id;
  // ErrorOf gives "(no error)" when nothing was reported.
  EXPECT_EQ(ErrorOf([&] { EXPECT_TRUE(InsertResult(id)); }), "(no error)");
  ASSERT_TRUE(tried);
  // The other program waited for this one's write and stores its own after it.
  if (!otherStored) {
    EXPECT_EQ(sqlite3_exec(other, otherInsert, nullptr, nullptr, nullptr), SQLITE_OK);
  }
  sqlite3_close(other);
  QStringList names = NamesInFile(FilePath());
  names.sort();
  // All three names are present, so neither writer's result replaced the other's.
  EXPECT_EQ(names, (QStringList{"A", "B", "Other"}));
}

// The rank counts over the index; it must name the row's position in the list
// for every row, ties and play times the table holds as NULL included.
TEST_F(TStore, EveryRankIsThePositionInTheList) {
  // Six stored times with ties, plus two raw rows whose time is NULL, make eight rows.
  for (const char* time : {"00:02:10", "00:01:30", "00:02:10", "00:00:09", "00:02:10", "00:01:30"})
    StoreResult("A", time);
  Raw("INSERT INTO tab_spieler VALUES ('SR00000050', 'N', '2026-12-10', NULL)");
  Raw("INSERT INTO tab_spieler VALUES ('SR00000051', 'N', '2026-12-10', NULL)");
  EXPECT_EQ(ExpectEveryRankIsItsPosition(), 8);
  // The page of two rows begins at offset 3, so its first row is the fourth in the list and ranks
  // 4.
  const auto page = QueryHighscoreRows(3, 2);
  ASSERT_EQ(page->RowCount(), 2);
  EXPECT_EQ(RankOfResult(page->CellText(page->ColumnIndex("Spieler_ID"))), 4);
  EXPECT_EQ(CountResults(), 8);
}

// The rank adds up counters that triggers keep; whatever writes the file (this
// program, an older one, a tool) and whatever it stores, the rank must stay the
// position in the list, also for a file whose results were there before the
// counters.
TEST_F(TStore, RanksStayTrueWhateverWritesTheFile) {
  for (const char* time : {"00:59:59", "01:00:00", "00:05:00", "00:05:00", "99:59:59"})
    StoreResult("A", time);
  // other() pre-increments n, so the raw rows take SR61, SR62 and so on.
  int n = 60;
  auto other = [&](const QString& value) {
    Raw(QString("INSERT INTO tab_spieler VALUES ('SR%1', 'O', '2026-12-10', %2)")
            .arg(++n)
            .arg(value)
            .toUtf8()
            .constData());
  };
  // Hours past 99 sort as text does, a short or empty text first, a number
  // before any text, no time at all before everything.
  for (const char* value : {"'100:00:00'", "'1'", "''", "'00:05'", "'00:04:59'", "42", "NULL"})
    other(value);
  // Five stored results plus seven raw values make 12 rows.
  EXPECT_EQ(ExpectEveryRankIsItsPosition(), 12);

  Raw("UPDATE tab_spieler SET Spielzeit='00:00:01' WHERE Spielzeit='99:59:59'");
  Raw("UPDATE tab_spieler SET Spielzeit=NULL WHERE Spielzeit='01:00:00'");
  Raw("UPDATE tab_spieler SET Spielzeit='00:05:00' WHERE Spielzeit=42");
  // The updates keep the row count at 12, and the delete removes two rows; B then makes 11.
  Raw("DELETE FROM tab_spieler WHERE Spielzeit IN ('1', '00:04:59')");
  StoreResult("B", "00:05:00");
  EXPECT_EQ(ExpectEveryRankIsItsPosition(), 11);

  // A file written before the counters existed: they are made from its rows.
  Raw("DROP TABLE tab_rangzaehler");
  for (const char* trigger : {"neu", "weg", "alt", "geaendert"})
    Raw(QString("DROP TRIGGER trg_rangzaehler_%1").arg(trigger).toUtf8().constData());
  other("'00:02:00'");
  // With the counter table and its triggers dropped, CreateTables builds the counters again from
  // all 12 rows.
  ASSERT_TRUE(CreateTables());
  EXPECT_TRUE(Database->HasTable("tab_rangzaehler"));
  EXPECT_EQ(ExpectEveryRankIsItsPosition(), 12);

  // INSERT OR REPLACE deletes the row it replaces without the delete trigger
  // (unless the connection has recursive triggers on): the next start counts anew.
  Raw("INSERT OR REPLACE INTO tab_spieler SELECT Spieler_ID, 'R', Datum, '00:00:30' FROM "
      "tab_spieler WHERE Spielzeit='00:05:00' LIMIT 1");
  ASSERT_TRUE(CreateTables());
  EXPECT_EQ(ExpectEveryRankIsItsPosition(), 12);

  // Clearing empties the counters with the list, and counting goes on after it.
  ClearResults();
  // Clearing empties the counters together with the list; three later rows then rank as their
  // positions.
  EXPECT_EQ(Database->Query("SELECT * FROM tab_rangzaehler")->RowCount(), 0);
  StoreResult("C", "00:03:00");
  other("'00:01:00'");
  StoreResult("C", "00:02:00");
  EXPECT_EQ(ExpectEveryRankIsItsPosition(), 3);
}
