// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "photos/PhotoLibrary.h"

#include <sys/stat.h>

#include <QFile>
#include <QThreadPool>
#include <array>
#include <chrono>
#include <mutex>
#include <random>
#include <unordered_map>
#include <unordered_set>

#include "photos/FolderWalk.h"
#include "photos/PhotoCache.h"
#include "photos/PreparePhoto.h"
#include "photos/ShuffleBag.h"

namespace {

// The size of a set, matching the 1 … 25 range of TPhotoSource::Photo.
constexpr int SetSize = 25;

// One game's photos: a folder's prepared pictures, built-in photos where the folder
// gave too few. Filled on the GUI thread while it is the next set, unchanged once taken.
class TPreparedSet final : public TPhotoSource {
 public:
  std::array<QImage, SetSize> Pictures;
  std::array<bool, SetSize> Own{};

  // k is 1-based; Own.at throws for a k outside 1 … 25 before Pictures is indexed, and a slot
  // without an own picture falls back to the built-in photo of the same number.
  QImage Photo(int k, int side) const override {
    const auto slot = static_cast<std::size_t>(k - 1);
    return Own.at(slot) ? Pictures[slot] : BuiltInPhotos()->Photo(k, side);
  }
  // True as soon as one slot holds a picture from the folder.
  bool OwnPhotos() const override { return std::find(Own.begin(), Own.end(), true) != Own.end(); }
};

bool IsFolder(const QString& folder) {
  struct stat info;
  // stat follows symbolic links, so a link to a folder counts as a folder.
  return stat(QFile::encodeName(folder).constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

// ---- the scanner ------------------------------------------------------------------------

struct TFolderScanner::TScan {
  // Guards Status and Files; Cancelled is atomic and is read without it.
  std::mutex Lock;
  TFolderStatus Status;
  std::vector<TPhotoFile> Files;
  std::atomic<bool> Cancelled{false};
};

// Reads each file's first bytes after the walk: the count rises with the walk, and a file
// that turns out to give no photo (text named .jpg, a bomb's header) is taken out again.
void TFolderScanner::TakeOutWhatGivesNoPhoto(TScan& scan, const std::function<void(bool)>& report) {
  // The list is copied under the lock so the slow file opens below run without holding it, and
  // Status and Files stay answerable meanwhile.
  std::vector<TPhotoFile> found;
  {
    const std::lock_guard<std::mutex> hold(scan.Lock);
    found = scan.Files;
  }
  std::unordered_set<quint64> refused;
  for (const TPhotoFile& photo : found) {
    if (scan.Cancelled) break;
    const std::optional<TSkipReason> reason = CheckPhotoFile(photo.Path);
    if (!reason) continue;
    // Refused keys are gathered and removed from Files in one pass at the end.
    refused.insert(photo.Key);
    {
      const std::lock_guard<std::mutex> hold(scan.Lock);
      --scan.Status.Photos;
      scan.Status.Skipped.push_back({QFile::decodeName(photo.Path), *reason});
    }
    report(false);
  }
  const std::lock_guard<std::mutex> hold(scan.Lock);
  // Files whose keys were refused come out, so Files and Status.Photos agree afterwards.
  std::erase_if(scan.Files, [&](const TPhotoFile& photo) { return refused.count(photo.Key); });
}

TFolderScanner::TFolderScanner(TContents contents, QObject* parent)
    : QObject(parent), Running(std::make_shared<TScan>()), Contents(contents) {}

TFolderScanner::~TFolderScanner() { Stop(); }

void TFolderScanner::Stop() {
  // Only the current scan's flag is set; the walker's Run and the first-bytes loop both watch it
  // and return early.
  Running->Cancelled = true;
  if (Walker.joinable()) Walker.join();
}

void TFolderScanner::Scan(const QString& folder) {
  Stop();
  // A fresh TScan, so Status and Files show nothing of the previous folder while the new scan
  // starts.
  Running = std::make_shared<TScan>();
  if (folder.isEmpty()) {
    // With no folder, the default status stands, and Changed tells the listeners at once.
    emit Changed();
    return;
  }
  Running->Status.Scanning = true;
  // The thread holds its own shared pointer to this scan, since Running is replaced by the next
  // Scan call; path is the encoded form the walk needs.
  Walker = std::thread([this, scan = Running, path = QFile::encodeName(folder),
                        checked = Contents == TContents::FirstBytesChecked] {
    using Clock = std::chrono::steady_clock;
    auto reported = Clock::now();
    // The count is announced a few times a second, not per file.
    const auto report = [&](bool always) {
      // Throttled to one report per 100 ms; a true argument forces the final report through.
      if (!always && Clock::now() - reported < std::chrono::milliseconds(100)) return;
      reported = Clock::now();
      // Queued, so Changed is emitted on the scanner's own thread rather than on the walker.
      QMetaObject::invokeMethod(
          this, [this] { emit Changed(); }, Qt::QueuedConnection);
    };
    TFolderWalk walk;
    walk.OnPhoto = [&](const TPhotoFile& photo) {
      {
        const std::lock_guard<std::mutex> hold(scan->Lock);
        scan->Files.push_back(photo);
        ++scan->Status.Photos;
      }
      report(false);
    };
    walk.OnSkipped = [&](const QByteArray& file, TSkipReason reason) {
      {
        const std::lock_guard<std::mutex> hold(scan->Lock);
        scan->Status.Skipped.push_back({QFile::decodeName(file), reason});
      }
      report(false);
    };
    // False when the folder is missing or not a folder.
    const bool exists = walk.Run(path, scan->Cancelled);
    // The first-bytes check follows the walk, so the count first rises and may then fall.
    if (checked) TakeOutWhatGivesNoPhoto(*scan, report);
    {
      const std::lock_guard<std::mutex> hold(scan->Lock);
      scan->Status.Exists = exists;
      scan->Status.Scanning = false;
    }
    // A cancelled scan stays silent; whoever cancelled it reports for the next one.
    if (!scan->Cancelled) report(true);
  });
}

TFolderStatus TFolderScanner::Status() const {
  const std::lock_guard<std::mutex> hold(Running->Lock);
  return Running->Status;
}

std::vector<TPhotoFile> TFolderScanner::Files() const {
  const std::lock_guard<std::mutex> hold(Running->Lock);
  return Running->Files;
}

// ---- the library ------------------------------------------------------------------------

struct TPhotoLibrary::TState {
  QString Folder;
  // Raised by SetLargestSide; every preparation uses the side in force when it was submitted.
  int Side = 256;
  // Unread: broken files are found only when they are prepared, and then they are counted through
  // Failed.
  TFolderScanner Scanner{TFolderScanner::TContents::Unread};
  bool Scanned = false;  // the folder's files are known
  bool Exists = true;
  std::vector<TPhotoFile> Files;
  // Maps a key to its index in Files, used by Submit and Delivered.
  std::unordered_map<quint64, std::size_t> FileOfKey;
  std::unordered_set<quint64> Failed;  // keys whose file failed at preparation
  std::vector<TSkippedFile> FailedFiles;
  std::shared_ptr<TShuffleBag> Bag;
  std::mt19937_64 Random{std::random_device{}()};

  std::shared_ptr<const TPhotoSource> Current = BuiltInPhotos();
  // Own photos shown now, kept out of the next draw so that two boards in a row differ.
  std::unordered_set<quint64> CurrentKeys;

  // The next set; null while none is drawn (the built-in photos then serve).
  std::shared_ptr<TPreparedSet> Next;
  // Per slot of the next set, the drawn key and whether the slot is settled, either prepared or
  // left to a built-in photo.
  std::array<quint64, SetSize> NextKeys{};
  std::array<bool, SetSize> Resolved{};
  // Rises with every new set; a delivery tagged with an older value is dropped.
  int Generation = 0;
  // Replaced rather than reset: workers of an old set keep seeing true, while those of the new set
  // get a fresh flag.
  std::shared_ptr<std::atomic<bool>> Cancelled = std::make_shared<std::atomic<bool>>(false);

  std::shared_ptr<const TPhotoCache> Cache = std::make_shared<TPhotoCache>();
  QThreadPool Workers;
  QThreadPool BagWriter;

  // Excludes files that failed at preparation, so they are never drawn again.
  std::vector<quint64> UsableKeys() const {
    std::vector<quint64> keys;
    keys.reserve(Files.size());
    for (const TPhotoFile& file : Files)
      if (!Failed.count(file.Key)) keys.push_back(file.Key);
    return keys;
  }
  // The photos of the next set, prepared or on their way, so that no board shows one twice.
  std::unordered_set<quint64> NextOwnKeys() const {
    std::unordered_set<quint64> keys;
    if (Next)
      for (int slot = 0; slot < SetSize; ++slot)
        if (Next->Own[std::size_t(slot)] || !Resolved[std::size_t(slot)])
          keys.insert(NextKeys[std::size_t(slot)]);
    return keys;
  }
};

TPhotoLibrary::TPhotoLibrary(QObject* parent) : QObject(parent), State(std::make_unique<TState>()) {
  // At least one worker, even when the thread count is unknown.
  State->Workers.setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
  // A single thread keeps the bag's writes in order.
  State->BagWriter.setMaxThreadCount(1);
  connect(&State->Scanner, &TFolderScanner::Changed, this, &TPhotoLibrary::ScanChanged);
}

TPhotoLibrary::~TPhotoLibrary() {
  *State->Cancelled = true;
  // Not-yet-started preparations are dropped, running ones see the flag and return, and pending
  // bag writes still finish before the state goes away.
  State->Workers.clear();
  State->Workers.waitForDone();
  State->BagWriter.waitForDone();
}

void TPhotoLibrary::SetFolder(const QString& folder) {
  // The same folder again (the settings confirmed unchanged) keeps what is prepared.
  if (!folder.isEmpty() && folder == State->Folder && State->Exists) return;
  State->Folder = folder;
  State->Scanned = false;
  State->Exists = true;
  State->Files.clear();
  State->FileOfKey.clear();
  State->Failed.clear();
  State->FailedFiles.clear();
  State->Bag.reset();
  State->Next.reset();
  *State->Cancelled = true;
  ++State->Generation;
  State->Scanner.Scan(folder);
  emit StatusChanged();
  emit NextProgressChanged();
}

QString TPhotoLibrary::Folder() const { return State->Folder; }

void TPhotoLibrary::SetLargestSide(int devicePixels) {
  const bool larger = devicePixels > State->Side;
  // The larger flag is computed before the clamp to 16; a smaller side keeps what is prepared,
  // since callers scale pictures down.
  State->Side = std::max(devicePixels, 16);
  // The set is restarted at the new side.
  if (larger && State->Next) StartNext();  // what is prepared is too small now
}

TFolderStatus TPhotoLibrary::Status() const {
  if (State->Folder.isEmpty()) return {};
  TFolderStatus status = State->Scanner.Status();
  status.Exists = status.Exists && State->Exists;
  // The scanner does not read contents, so failures found at preparation are subtracted here,
  // never below zero.
  status.Photos = std::max(0, status.Photos - static_cast<int>(State->Failed.size()));
  status.Skipped.insert(status.Skipped.end(), State->FailedFiles.begin(), State->FailedFiles.end());
  return status;
}

std::shared_ptr<const TPhotoSource> TPhotoLibrary::Current() const { return State->Current; }

bool TPhotoLibrary::NextReady() const { return NextPrepared() == SetSize; }

int TPhotoLibrary::NextPrepared() const {
  // With no folder or a gone folder the built-in photos are ready at once; before the scan ends
  // nothing is; and with nothing drawn the set counts as complete.
  if (State->Folder.isEmpty() || !State->Exists) return SetSize;
  if (!State->Scanned) return 0;
  if (!State->Next) return SetSize;
  return static_cast<int>(std::count(State->Resolved.begin(), State->Resolved.end(), true));
}

std::shared_ptr<const TPhotoSource> TPhotoLibrary::PreparedNext() const {
  if (State->Folder.isEmpty() || !State->Exists || !State->Next || !NextReady()) return nullptr;
  return State->Next;
}

std::shared_ptr<const TPhotoSource> TPhotoLibrary::TakeNext() {
  TState& state = *State;
  // FolderGone may itself start a new scan; either way the built-in photos serve this game.
  if (state.Folder.isEmpty() || FolderGone() || !state.Next) {
    state.Current = BuiltInPhotos();
    state.CurrentKeys.clear();
    // Before the scan ends, ScanChanged starts the next set instead.
    if (state.Scanned) StartNext();
    return state.Current;
  }
  std::vector<quint64> shown;
  for (int slot = 0; slot < SetSize; ++slot) {
    const auto at = static_cast<std::size_t>(slot);
    // Unsettled slots switch to built-in photos; their late results are dropped because StartNext
    // below raises Generation.
    if (!state.Resolved[at]) state.Next->Own[at] = false;  // a game never waits on a photo
    if (state.Next->Own[at]) shown.push_back(state.NextKeys[at]);
  }
  state.Current = state.Next;
  state.CurrentKeys = std::unordered_set<quint64>(shown.begin(), shown.end());
  // One writer thread: the bag's file is synced to disk, and writes keep their order.
  state.BagWriter.start(
      [bag = state.Bag, contents = state.Bag->MarkShown(shown, state.UsableKeys())] {
        bag->Store(contents);
      });
  state.Next.reset();
  // The set after this one is drawn against the keys now shown.
  StartNext();
  return state.Current;
}

// Whether the folder went away since it was scanned (and, when it is back, scans it again).
bool TPhotoLibrary::FolderGone() {
  TState& state = *State;
  // Only a change from the last known state triggers work; an unchanged state just answers.
  const bool exists = IsFolder(state.Folder);
  if (exists == state.Exists) return !exists;
  state.Exists = exists;
  if (exists) {
    const QString folder = state.Folder;
    // Clearing the folder lets SetFolder get past its same-folder check, which would otherwise
    // return, since Exists was just set back to true.
    state.Folder.clear();  // so that the folder is taken up anew
    SetFolder(folder);
  } else {
    // The unfinished set is dropped and its workers stopped, so TakeNext falls back to the
    // built-in photos.
    state.Next.reset();
    *state.Cancelled = true;
    emit StatusChanged();
    emit NextProgressChanged();
  }
  return !exists;
}

void TPhotoLibrary::ScanChanged() {
  TState& state = *State;
  if (state.Folder.isEmpty()) return;
  const TFolderStatus status = state.Scanner.Status();
  // Acts once per scan, when it first reports being finished; later Changed signals only pass the
  // status on.
  if (!status.Scanning && !state.Scanned) {
    state.Scanned = true;
    state.Exists = status.Exists;
    state.Files = state.Scanner.Files();
    for (std::size_t i = 0; i < state.Files.size(); ++i) state.FileOfKey[state.Files[i].Key] = i;
    // Each folder has its own bag, loaded from the file that FileFor names for it.
    state.Bag = std::make_shared<TShuffleBag>(TShuffleBag::FileFor(state.Folder));
    StartNext();
  }
  emit StatusChanged();
}

void TPhotoLibrary::StartNext() {
  TState& state = *State;
  *state.Cancelled = true;
  state.Cancelled = std::make_shared<std::atomic<bool>>(false);
  ++state.Generation;
  state.Next.reset();
  if (state.Scanned && state.Exists) {
    const std::vector<quint64> picks =
        state.Bag->Draw(state.UsableKeys(), SetSize, state.CurrentKeys, {}, state.Random);
    // With no picks Next stays null, so NextPrepared reports the set complete and TakeNext serves
    // the built-in photos.
    if (!picks.empty()) {
      state.Next = std::make_shared<TPreparedSet>();
      state.Resolved.fill(false);
      for (int slot = 0; slot < SetSize; ++slot) {
        const auto at = static_cast<std::size_t>(slot);
        if (at < picks.size()) {
          state.NextKeys[at] = picks[at];
          Submit(slot);
        } else {
          // Slots past the picks are settled at once; TPreparedSet::Photo then gives the built-in
          // photo of that number.
          state.Resolved[at] = true;  // a built-in photo completes the board
        }
      }
    }
  }
  emit NextProgressChanged();
}

void TPhotoLibrary::Submit(int slot) {
  TState& state = *State;
  // The key came from UsableKeys over Files, so the lookup finds it.
  const TPhotoFile file = state.Files[state.FileOfKey.at(state.NextKeys[std::size_t(slot)])];
  // Side, generation, flag and cache are captured by value, so a later change affects only sets
  // started afterwards.
  state.Workers.start([this, file, slot, side = state.Side, generation = state.Generation,
                       cancelled = state.Cancelled, cache = state.Cache] {
    // Checked both before and after the slow preparation, so a cancelled set costs at most one
    // decode per worker.
    if (*cancelled) return;
    const TPreparedPhoto prepared = PreparePhoto(file, side, *cache);
    if (*cancelled) return;
    // Delivered runs on the library's thread, the only place where the state is changed.
    QMetaObject::invokeMethod(
        this, [this, generation, slot, prepared] { Delivered(generation, slot, prepared); },
        Qt::QueuedConnection);
  });
}

void TPhotoLibrary::Delivered(int generation, int slot, const TPreparedPhoto& prepared) {
  TState& state = *State;
  // A delivery from an older set, or arriving after the set was dropped, is ignored.
  if (generation != state.Generation || !state.Next) return;
  const auto at = static_cast<std::size_t>(slot);
  if (!prepared.Failure) {
    state.Next->Pictures[at] = prepared.Picture;
    state.Next->Own[at] = true;
    state.Resolved[at] = true;
  } else {
    const quint64 key = state.NextKeys[at];
    // The failed key leaves every future draw and the photo count, and is listed among the skipped
    // files.
    state.Failed.insert(key);
    state.FailedFiles.push_back(
        {QFile::decodeName(state.Files[state.FileOfKey.at(key)].Path), *prepared.Failure});
    emit StatusChanged();
    // A file that vanished may be the whole folder gone: then the built-in photos serve.
    if (*prepared.Failure == TSkipReason::Vanished && FolderGone()) return;
    // One replacement is drawn, avoiding keys shown now and those in the next set; for a failed
    // slot 7, a new key is submitted under the same generation and the slot stays unsettled.
    const std::vector<quint64> other = state.Bag->Draw(state.UsableKeys(), 1, state.CurrentKeys,
                                                       state.NextOwnKeys(), state.Random);
    if (other.empty()) {
      // With no replacement left, the slot is settled with a built-in photo.
      state.Resolved[at] = true;
    } else {
      state.NextKeys[at] = other.front();
      Submit(slot);
      return;
    }
  }
  if (NextReady()) {
    const auto cache = state.Cache;
    // The cache is trimmed once per complete set, off the GUI thread.
    state.Workers.start([cache] { cache->Trim(); });
  }
  emit NextProgressChanged();
}
