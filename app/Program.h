// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "media/GameSounds.h"

class TRandomSource;

// Creates the main window, runs the event loop and answers the exit status:
// not zero when start-up failed (the player has been told why). photosFolder:
// the photos of this run (--photos), empty for the stored choice.
int RunProgram(TRandomSource* random = nullptr, const QString& photosFolder = QString());

// The sound part of SetupData, as the sounds ask for it.
TSoundSettings SoundSettingsOfSetup();
