// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "persistence/PhotoStore.h"

#include <QFile>

#include "persistence/SQLUtils.h"
#include "persistence/VarUnit.h"

namespace {

const QString ChoiceTable = QStringLiteral("tab_fotos");
const QString ChoiceRowId = QStringLiteral("SF00000001");
const QString KindTable = QStringLiteral("tab_spieler_fotos");

// The folder's name as the file system has it: a name that is no valid UTF-8
// comes back byte for byte, so it goes in as a BLOB, never as text.
QString BlobLiteral(const QString& folder) {
  return QStringLiteral("X'") + QString::fromLatin1(QFile::encodeName(folder).toHex()) +
         QLatin1Char('\'');
}

}  // namespace

TPhotoChoice PhotoChoice;

TPhotoChoice LoadPhotoChoice() {
  TPhotoChoice choice;
  if (!Database->HasTable(ChoiceTable)) return choice;
  const auto row =
      Database->Query(QStringLiteral("SELECT Eigene, hex(Ordner) AS Ordner FROM tab_fotos WHERE "
                                     "Fotos_ID=") +
                      QuoteText(ChoiceRowId));
  if (row->RowCount() == 0) return choice;
  choice.OwnFolder =
      row->CellText(row->ColumnIndex(QStringLiteral("Eigene"))) == QLatin1String("1");
  choice.Folder = QFile::decodeName(
      QByteArray::fromHex(row->CellText(row->ColumnIndex(QStringLiteral("Ordner"))).toLatin1()));
  // A folder choice without a folder is no choice at all.
  if (choice.Folder.isEmpty()) choice.OwnFolder = false;
  return choice;
}

void SavePhotoChoice(const TPhotoChoice& choice) {
  FollowDatabaseFile();
  RunWriteTransaction([&] {
    Database->Execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS tab_fotos (Fotos_ID VARCHAR(10) PRIMARY KEY, "
                       "Eigene TINYINT, Ordner BLOB)"));
    Database->Execute(QStringLiteral("INSERT OR REPLACE INTO tab_fotos (Fotos_ID, Eigene, Ordner) "
                                     "VALUES (") +
                      QuoteText(ChoiceRowId) + QLatin1Char(',') +
                      (choice.OwnFolder ? QLatin1Char('1') : QLatin1Char('0')) + QLatin1Char(',') +
                      BlobLiteral(choice.Folder) + QLatin1Char(')'));
  });
  PhotoChoice = choice;
}

void StoreResultPhotoKind(const QString& resultId, bool ownPhotos) {
  Database->Execute(
      QStringLiteral("CREATE TABLE IF NOT EXISTS tab_spieler_fotos (Spieler_ID VARCHAR(10) "
                     "PRIMARY KEY, Eigene TINYINT)"));
  // A row left by results deleted from the list, under the same identifier, is replaced.
  Database->Execute(
      QStringLiteral("INSERT OR REPLACE INTO tab_spieler_fotos (Spieler_ID, Eigene) VALUES (") +
      QuoteText(resultId) + QLatin1Char(',') + (ownPhotos ? QLatin1Char('1') : QLatin1Char('0')) +
      QLatin1Char(')'));
}

QSet<QString> ResultsWithOwnPhotos(int first, int count) {
  QSet<QString> own;
  if (!Database->HasTable(KindTable)) return own;
  const auto rows = Database->Query(JoinLines(
      {QStringLiteral("SELECT s.Spieler_ID FROM (SELECT Spieler_ID FROM tab_spieler"),
       QStringLiteral("ORDER BY Spielzeit, rowid LIMIT %1 OFFSET %2) s").arg(count).arg(first),
       QStringLiteral(
           "JOIN tab_spieler_fotos f ON f.Spieler_ID = s.Spieler_ID WHERE f.Eigene = 1")}));
  for (; !rows->AtEnd(); rows->MoveNext()) own.insert(rows->CellText(0));
  return own;
}
