// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// The program's folder for state that outlives a run: $XDG_STATE_HOME/tessaryn-puzzle
// (~/.local/state/tessaryn-puzzle); empty without a usable home folder.
QString ProgramStateFolder();
// Writes the file whole under a temporary name, synced, and renames it into place, so a
// kill at any moment leaves the old file or the new one; readable by the user alone
// (0600). The folder is made when missing. False when any step fails.
bool WritePrivateFile(const QString& path, const QByteArray& bytes);
