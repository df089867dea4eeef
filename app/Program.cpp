// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Program.h"

#include <QApplication>
#include <memory>

#include "app/TerminationSignals.h"
#include "app/Unit_Tessaryn.h"
#include "controls/MessageBoxes.h"
#include "persistence/VarUnit.h"

// Gives the sounds their settings from SetupData, and runs the game: RunProgram builds the main
// window, puts any --photos folder in place of the stored choice, shows it full screen and returns
// the event loop's exit status.
TSoundSettings SoundSettingsOfSetup() {
  // Before FormCreate made SetupData, or after FormDestroy reset it: the default sound settings.
  if (!SetupData) return {};
  return {SetupData->Sound, SetupData->Music, SetupData->Volume};
}

int RunProgram(TRandomSource* random, const QString& photosFolder) {
  EndOnTerminationSignals();
  SetErrorReporter([](const QString& message) { ShowErrorBox(message); });
  std::unique_ptr<TForm_Tessaryn> form;
  try {
    form = std::make_unique<TForm_Tessaryn>(random);
  } catch (const EStartupFailed&) {
    // FailStartup has already shown the player why before it threw; the event loop never runs.
    return 1;
  }
  if (!photosFolder.isEmpty()) form->PlayPhotosFrom(photosFolder);
  form->ShowFullScreenOnItsScreen();
  return QApplication::exec();
}
