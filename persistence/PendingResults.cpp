// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "persistence/PendingResults.h"

#include <unistd.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

#include "persistence/PhotoStore.h"
#include "persistence/PrivateFile.h"
#include "persistence/SQLUtils.h"
#include "persistence/VarUnit.h"

namespace {

// An empty path keeps results in memory only. InMemory holds this run's results, so a result
// survives a failed file write.
QString PendingFile;
std::vector<TPendingResult> InMemory;

std::vector<TPendingResult> ReadFile() {
  std::vector<TPendingResult> read;
  if (PendingFile.isEmpty()) return read;
  QFile file(PendingFile);
  if (!file.open(QIODevice::ReadOnly)) return read;
  // A missing or unreadable file and broken JSON all read as no results. An entry without a key or
  // with an unparsable time is skipped, while a bad date is kept as an invalid QDate.
  const QJsonArray results =
      QJsonDocument::fromJson(file.readAll()).object().value("results").toArray();
  for (const QJsonValue& value : results) {
    const QJsonObject object = value.toObject();
    TPendingResult result;
    result.Key = object.value("key").toString();
    result.Name = object.value("name").toString();
    result.Datum = QDate::fromString(object.value("date").toString(), Qt::ISODate);
    result.OwnPhotos = object.value("own-photos").toBool();
    const auto time = ParsePlayTime(object.value("time").toString());
    if (result.Key.isEmpty() || !time) continue;
    result.Spielzeit = *time;
    read.push_back(result);
  }
  return read;
}

// Writes the file whole (WritePrivateFile); an empty list removes it.
bool WriteFile(const std::vector<TPendingResult>& results) {
  if (PendingFile.isEmpty()) return false;
  const QByteArray path = QFile::encodeName(PendingFile);
  // A file that is already gone (ENOENT) counts as removed.
  if (results.empty()) return unlink(path.constData()) == 0 || errno == ENOENT;
  QJsonArray list;
  for (const TPendingResult& result : results)
    list.append(QJsonObject{{"key", result.Key},
                            {"name", result.Name},
                            {"date", result.Datum.toString(Qt::ISODate)},
                            {"time", FormatPlayTime(result.Spielzeit)},
                            {"own-photos", result.OwnPhotos}});
  return WritePrivateFile(PendingFile, QJsonDocument(QJsonObject{{"results", list}}).toJson());
}

// What the file holds, then what only memory holds, each key once.
std::vector<TPendingResult> Merged() {
  std::vector<TPendingResult> all = ReadFile();
  for (const TPendingResult& kept : InMemory) {
    bool known = false;
    // Matched by key only; when both hold a key, the file's copy is the one kept.
    for (const TPendingResult& result : all) known = known || result.Key == kept.Key;
    if (!known) all.push_back(kept);
  }
  return all;
}

void Forget(const QString& key) {
  std::erase_if(InMemory, [&](const TPendingResult& result) { return result.Key == key; });
  // Its return value is ignored: the key stored in tab_vorgemerkt still keeps the result from
  // being stored twice.
  std::vector<TPendingResult> rest = ReadFile();
  std::erase_if(rest, [&](const TPendingResult& result) { return result.Key == key; });
  WriteFile(rest);
}

// Stores the result and its key together, unless the key is stored already. The
// keys stay: a few bytes per result that ever waited, and no other program that
// shares the file can lose its proof of a stored result to a cleanup.
void StoreOnce(const TPendingResult& result) {
  RunWriteTransaction([&] {
    Database->Execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS tab_vorgemerkt (Vormerk_ID "
                       "VARCHAR(38) PRIMARY KEY)"));
    // If the key was stored by an earlier run that died before Forget, nothing is written here,
    // and the caller still counts the result as stored.
    if (Database
            ->Query(QStringLiteral("SELECT Vormerk_ID FROM tab_vorgemerkt WHERE Vormerk_ID=") +
                    QuoteText(result.Key))
            ->RowCount() > 0)
      return;
    const QString id = NextRecordId(QStringLiteral("SR"), QStringLiteral("tab_spieler"),
                                    QStringLiteral("Spieler_ID"));
    // The photo kind goes in before the result row, all within the same transaction as the key.
    StoreResultPhotoKind(id, result.OwnPhotos);
    Database->Execute(InsertResultStatement(id, result.Name, result.Datum, result.Spielzeit));
    Database->Execute(QStringLiteral("INSERT INTO tab_vorgemerkt (Vormerk_ID) VALUES (") +
                      QuoteText(result.Key) + QStringLiteral(")"));
  });
}

}  // namespace

QString DefaultPendingResultsFile() {
  const QString state = ProgramStateFolder();
  return state.isEmpty() ? QString() : state + QStringLiteral("/pending-results");
}

void SetPendingResultsFile(const QString& path) { PendingFile = path; }

bool KeepPendingResult(const TSpielerDaten& player) {
  TPendingResult result;
  // The result is kept in memory before the merged list is written, so a false answer still leaves
  // it waiting in memory.
  result.Key = QUuid::createUuid().toString(QUuid::WithoutBraces);
  result.Name = player.Name;
  result.Datum = player.Datum;
  result.Spielzeit = player.Spielzeit;
  result.OwnPhotos = player.OwnPhotos;
  InMemory.push_back(result);
  return WriteFile(Merged());
}

std::vector<TPendingResult> PendingResults() { return Merged(); }

int StorePendingResults() {
  int stored = 0;
  for (const TPendingResult& result : Merged()) {
    try {
      // Each result first follows the database file again. A missing results table or an SQLite
      // error stops the loop, so this result and the later ones stay waiting.
      FollowDatabaseFile();
      if (!Database->HasTable(QStringLiteral("tab_spieler"))) break;
      StoreOnce(result);
    } catch (const ESQLiteException&) {
      break;
    }
    ++stored;
    // Runs only after the transaction committed. A kill between the two leaves the entry in the
    // file, and StoreOnce later finds its key and skips it.
    Forget(result.Key);
  }
  return stored;
}

void ForgetPendingResultsInMemory() { InMemory.clear(); }
