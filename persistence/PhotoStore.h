// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSet>
#include <QString>

// Which photos the player chose, and which photos each result was played with.
// Both live in tables of their own beside the settings and the results, so the
// two tables older programs know stay exactly as they were; each is made by
// the first write that needs it, and a missing one reads as built-in photos.

// The player's choice: the built-in photos, or the photos of a folder. The
// folder stays remembered while the built-in photos are chosen.
struct TPhotoChoice {
  bool OwnFolder = false;
  QString Folder;
  bool operator==(const TPhotoChoice&) const = default;
  // The folder the photos come from; empty for the built-in photos.
  [[nodiscard]] QString FolderInUse() const { return OwnFolder ? Folder : QString(); }
};

// The choice as last loaded or stored; start-up loads it.
extern TPhotoChoice PhotoChoice;

// The stored choice, the built-in photos when none is stored. Raises the
// database's error.
[[nodiscard]] TPhotoChoice LoadPhotoChoice();
// Stores the choice in a write transaction of its own, then makes it
// PhotoChoice; raises when it could not, leaving both as they were.
void SavePhotoChoice(const TPhotoChoice& choice);

// Inside the write transaction of a result, before its row: remembers whether
// the result was played with the player's own photos.
void StoreResultPhotoKind(const QString& resultId, bool ownPhotos);
// Of the results on the high-score list from the 0-based position first on,
// count of them, the identifiers of those played with the player's own photos.
[[nodiscard]] QSet<QString> ResultsWithOwnPhotos(int first, int count);
