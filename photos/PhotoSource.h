// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <memory>

// The 25 photos of one game, and of the film strip that is browsed between
// games: the board, the film strip and its neighbours all ask here for photo
// k and never load a picture themselves.
class TPhotoSource {
 public:
  virtual ~TPhotoSource() = default;
  // Photo k (1 … 25) as a square picture, upright, at least `side` device
  // pixels wide where the photo has that much to give; the caller scales it
  // to the size it draws. A null image never comes back.
  [[nodiscard]] virtual QImage Photo(int k, int side) const = 0;
  // Whether the set holds the player's own photos (built-in photos may still
  // complete it).
  [[nodiscard]] virtual bool OwnPhotos() const = 0;
};

// The 25 photos compiled into the program, the set a player sees who never
// chose a folder.
std::shared_ptr<const TPhotoSource> BuiltInPhotos();
