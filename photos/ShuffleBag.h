// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <random>
#include <unordered_set>
#include <vector>

// Which of a folder's photos the games have shown in the current round, so consecutive
// games take photos not yet shown until the folder is used up; then a new round begins.
// Kept between runs in a small file of its own per folder (photo keys only, no names).
class TShuffleBag {
 public:
  explicit TShuffleBag(const QString& file);
  // $XDG_STATE_HOME/tessaryn-puzzle/photo-bags/<hash of the folder>; empty without a home.
  static QString FileFor(const QString& folder);

  // Up to `count` keys of `usable` at random, none of `excluded`: the unshown first, then
  // shown ones to fill up (they open the next round), those of `avoided` (the game just
  // played) only when nothing else is left.
  std::vector<quint64> Draw(const std::vector<quint64>& usable, std::size_t count,
                            const std::unordered_set<quint64>& avoided,
                            const std::unordered_set<quint64>& excluded,
                            std::mt19937_64& random) const;
  // Marks a game's photos shown; a round that covered every usable photo ends, and the
  // shown ones of the new round are those drawn past its end. Answers the bag's file
  // contents, for Store (off the GUI thread: it syncs the disk).
  QByteArray MarkShown(const std::vector<quint64>& keys, const std::vector<quint64>& usable);
  // Writes what MarkShown answered to the bag's file (mode 0600, replaced whole).
  void Store(const QByteArray& contents) const;
  bool Shown(quint64 key) const { return ShownKeys.count(key) > 0; }

 private:
  QString File;
  std::unordered_set<quint64> ShownKeys;
};
