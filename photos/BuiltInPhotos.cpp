// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "media/Jpeg.h"
#include "photos/PhotoSource.h"

namespace {

// The carried photos are squares already; they are decoded at their own size
// and the drawing code scales them, as it always has.
class TBuiltInPhotos final : public TPhotoSource {
 public:
  QImage Photo(int k, int /*side*/) const override {
    QImage photo;
    LoadJpgResource(photo, PhotoResourceName(k));
    return photo;
  }
  bool OwnPhotos() const override { return false; }
};

}  // namespace

std::shared_ptr<const TPhotoSource> BuiltInPhotos() {
  static const auto photos = std::make_shared<const TBuiltInPhotos>();
  return photos;
}
