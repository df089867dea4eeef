// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// The program's folder for state that outlives a run: $XDG_STATE_HOME/tessaryn-puzzle
// (~/.local/state/tessaryn-puzzle); empty without a usable home folder.
QString ProgramStateFolder();
// Whether a written file must reach the disk before the write counts as done.
enum class TDurability {
  Synced,    // state that must survive a crash (results, the photos shown)
  Unsynced,  // a cache entry: a crash may lose it, and a sync per photo would be slow
};
// Writes the file whole under a temporary name of the calling thread's own and renames
// it into place, so a kill at any moment, or another thread writing the same file, leaves
// the old file or a whole new one; readable by the user alone (0600). The folder is made
// when missing. False when any step fails.
bool WritePrivateFile(const QString& path, const QByteArray& bytes,
                      TDurability durability = TDurability::Synced);
