// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "photos/FolderStatus.h"
#include "photos/PhotoSource.h"

struct TPreparedPhoto;

// Scans one folder in the background.
class TFolderScanner : public QObject {
  Q_OBJECT
 public:
  enum class TContents {
    // Names, sizes and times only: the games find a broken file when they prepare it, so
    // they never open thousands of files (a slow stick, a network share) to deal 25.
    Unread,
    // Each file's first bytes too, so that the settings line names every file that gives
    // no photo before the player starts a game.
    FirstBytesChecked,
  };
  explicit TFolderScanner(TContents contents, QObject* parent = nullptr);
  ~TFolderScanner() override;
  void Scan(const QString& folder);  // cancels a scan under way
  TFolderStatus Status() const;
  // The usable photos found so far, each content once.
  std::vector<TPhotoFile> Files() const;
 signals:
  void Changed();  // the count rose, a file was skipped, or the scan ended

 private:
  struct TScan;
  std::shared_ptr<TScan> Running;
  std::thread Walker;
  TContents Contents;
  void Stop();
  static void TakeOutWhatGivesNoPhoto(TScan& scan, const std::function<void(bool)>& report);
};

// The photos the games draw from: the built-in ones, or a folder's, prepared in the background.
class TPhotoLibrary : public QObject {
  Q_OBJECT
 public:
  explicit TPhotoLibrary(QObject* parent = nullptr);
  ~TPhotoLibrary() override;
  // Empty: the built-in photos. Otherwise scans the folder and starts preparing the next game's
  // photos.
  void SetFolder(const QString& folder);
  QString Folder() const;
  // The largest side, in device pixels, that the game draws a photo at (tile side × device pixel
  // ratio).
  void SetLargestSide(int devicePixels);
  TFolderStatus Status() const;
  // The set shown now: the idle film strip, and the board and film strip of the game under way.
  std::shared_ptr<const TPhotoSource> Current() const;
  // Whether the next game's 25 photos are prepared (always for the built-in photos or a gone
  // folder).
  bool NextReady() const;
  int NextPrepared() const;  // photos of the next set prepared so far, of 25
  // Makes the next set current and starts preparing the one after it. With the folder gone or
  // giving fewer than 25 photos, built-in photos complete the set (all 25 when none is usable).
  std::shared_ptr<const TPhotoSource> TakeNext();
  // The next set once it is ready, without taking it (null before): what the
  // idle film strip shows until the first game of a folder deals it.
  std::shared_ptr<const TPhotoSource> PreparedNext() const;
 signals:
  void StatusChanged();        // scan progress, skipped files, the folder gone or back
  void NextProgressChanged();  // one more photo of the next set prepared, or the set ready

 private:
  struct TState;
  std::unique_ptr<TState> State;
  void ScanChanged();
  void StartNext();
  void Submit(int slot);
  void Delivered(int generation, int slot, const TPreparedPhoto& prepared);
  bool FolderGone();
};
