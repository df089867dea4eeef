// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "photos/PhotoLibrary.h"

TFolderScanner::TFolderScanner(QObject* parent) : QObject(parent) {}
TFolderScanner::~TFolderScanner() = default;
void TFolderScanner::Scan(const QString& /*folder*/) { emit Changed(); }
TFolderStatus TFolderScanner::Status() const { return {}; }

TPhotoLibrary::TPhotoLibrary(QObject* parent) : QObject(parent), Shown(BuiltInPhotos()) {}
TPhotoLibrary::~TPhotoLibrary() = default;
void TPhotoLibrary::SetFolder(const QString& folder) {
  FolderPath = folder;
  emit StatusChanged();
}
QString TPhotoLibrary::Folder() const { return FolderPath; }
void TPhotoLibrary::SetLargestSide(int /*devicePixels*/) {}
TFolderStatus TPhotoLibrary::Status() const { return {}; }
std::shared_ptr<const TPhotoSource> TPhotoLibrary::Current() const { return Shown; }
bool TPhotoLibrary::NextReady() const { return true; }
int TPhotoLibrary::NextPrepared() const { return 25; }
std::shared_ptr<const TPhotoSource> TPhotoLibrary::TakeNext() {
  Shown = BuiltInPhotos();
  return Shown;
}
