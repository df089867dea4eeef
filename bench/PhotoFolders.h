// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>

// Writes `count` camera-sized JPEGs of width × height into the folder: one picture
// (smooth light with fine grain, so the decoder has a photo's work), encoded row by
// row without ever holding it whole, and each copy made distinct by a comment.
void WritePhotoFolder(const QString& folder, int count, int width, int height);
// Points the user's cache at a fresh temporary folder, so no thumbnail or prepared
// photo of the user's own is found and none is left behind.
void UseScratchCache();
// Runs the event loop, asleep between events, until `ready` holds. (processEvents with a
// time limit never sleeps: it would spin and add its own CPU time to what is measured.)
void WaitUntil(const std::function<bool()>& ready);
