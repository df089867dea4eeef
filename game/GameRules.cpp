// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/GameRules.h"

#include <QWidget>
#include <algorithm>
#include <utility>

#include "media/FuncUnit.h"
#include "media/ResourceCatalogue.h"
#include "persistence/VarUnit.h"

// The cells are laid out row by row, five to a row: for example, index 7 is column 2, row 1, at X0
// + 2*(T+Gap) across and 10 + (T+Gap) down.
QPoint TBoardGeometry::Cell(int index) const {
  return {X0 + (index % 5) * (T + Gap), 10 + (index / 5) * (T + Gap)};
}

// The side is the smaller of the width less 420 and the height less 40, and the board sits 25
// pixels from the right: for a 1220×740 area, side = 700, T = 140 and X0 = 495.
TBoardGeometry BoardGeometry(QSize playArea) {
  const int side = std::min(playArea.width() - 420, playArea.height() - 40);
  return {side, side / 5, playArea.width() - side - 25};
}

TGame::TGame(TGameHost& host, TPhotoCarousel& carousel, TRandomSource& random, QWidget* boardParent)
    : Random(random), Host(host), Carousel(carousel), BoardParent(boardParent) {}

// The cover is reached through a QPointer, so it holds null if the board's widget has already
// deleted it.
TGame::~TGame() {
  FreeTiles();
  delete Cover.data();
}

void TGame::SetPlaying(bool value) {
  Playing = value;
  // Ending play also removes the focus frame and the pause cover, without telling the host that
  // the pause ended.
  if (!value) {
    HideFocus();
    EndPause();
  }
  Host.ShowPlaying(value);
}

void TGame::ShuffleTargets() {
  // Slot 0 stays 0 and lies outside the search; each of slots 1 to 25 gets a draw not yet present
  // in slots 1 to 25, with repeated draws thrown away.
  TargetSequence.fill(0);
  Random.SeedFromClock();
  int v = Random.DrawPhoto();
  for (int i = 1; i <= 25; ++i) {
    while (std::find(TargetSequence.begin() + 1, TargetSequence.end(), v) != TargetSequence.end())
      v = Random.DrawPhoto();
    TargetSequence[static_cast<size_t>(i)] = v;
  }
}

void TGame::BuildBoard() {
  // The clock stops before the tiles are freed and starts again only once the new board is
  // complete.
  Host.SetClockRunning(false);
  FreeTiles();
  const TBoardGeometry board = BoardGeometry(BoardParent->size());
  const QImage deckSymbol = LoadBitmapResource(QStringLiteral("KAMERA"));
  for (int k = 1; k <= 25; ++k) {
    auto* tile = new TPuzzleMemo(BoardParent);  // the board's widget owns its tiles
    tile->setVisible(false);
    tile->resize(board.T, board.T);
    // Tag is the photo number from 1 to 25 and matches the tile's index in Tiles; slot 0 stays
    // empty.
    tile->Tag = k;
    tile->Locked = false;
    tile->MemoColors.Color1 = 0xA8AFBD;
    tile->MemoColors.Color2 = 0x8792A0;
    tile->MemoColors.HoverColor1 = 0xC2C8D1;
    tile->MemoColors.HoverColor2 = 0x9DA6B3;
    tile->OnMouseDown = [this](TPuzzleMemo* sender) { TileMouseDown(sender); };
    tile->OnMouseUp = [this](TPuzzleMemo* sender) { TileMouseUp(sender); };
    tile->OnMouseMove = [this](TPuzzleMemo*) { HideFocus(); };
    tile->SetMemoBitmap(Carousel.Photos->Photo(k, board.T));
    tile->SetDeckSymbol(deckSymbol);
    Tiles[static_cast<size_t>(k)] = tile;
  }
  int p = Random.DrawPhoto();
  for (int cell = 0; cell < 25; ++cell) {
    while (!Tiles[static_cast<size_t>(p)]->isHidden()) p = Random.DrawPhoto();
    TPuzzleMemo& tile = *Tiles[static_cast<size_t>(p)];
    tile.move(board.Cell(cell));
    tile.Row = cell / 5 + 1;
    tile.Column = cell % 5 + 1;
    tile.setVisible(true);
    Board[static_cast<size_t>(cell)] = &tile;
  }
  // The focus goes back to the top-left cell, and no frame shows until a key moves it.
  FocusCell = 0;
  FocusShown = false;
  Host.ResetClock();
  Host.SetClockRunning(true);
  Host.PlayMusic();
}

void TGame::FreeTiles() {
  // KeyPressedTile is cleared before the tiles are deleted, so a later ReleaseFocused never
  // touches a deleted tile.
  KeyPressedTile = nullptr;
  Board.fill(nullptr);
  for (QPointer<TPuzzleMemo>& tile : Tiles) {
    delete tile.data();  // none when the board's widget has gone first
    tile = nullptr;
  }
}

TPuzzleMemo* TGame::TileAt(int cell) const {
  return cell >= 0 && cell < 25 ? Board[static_cast<size_t>(cell)] : nullptr;
}

void TGame::MoveFocus(int columns, int rows) {
  if (!Playing || !TileAt(0)) return;
  // The first key press only shows the frame where it was; later presses move it and stop at the
  // edges without wrapping, so column 4 plus 1 stays column 4.
  if (FocusShown) {
    const int column = std::clamp(FocusCell % 5 + columns, 0, 4);
    const int row = std::clamp(FocusCell / 5 + rows, 0, 4);
    FocusCell = row * 5 + column;
  }
  FocusShown = true;
  ShowFocus();
}

void TGame::HideFocus() {
  if (!FocusShown) return;  // every mouse move over the board comes here
  FocusShown = false;
  ShowFocus();
}

void TGame::ShowFocus() {
  for (int cell = 0; cell < 25; ++cell)
    if (TPuzzleMemo* tile = TileAt(cell)) tile->SetFramed(FocusShown && cell == FocusCell);
}

void TGame::PressFocused() {
  // Only one key press at a time: a second press is ignored until the first is released.
  if (!Playing || !FocusShown || KeyPressedTile) return;
  KeyPressedTile = TileAt(FocusCell);
  if (KeyPressedTile) KeyPressedTile->PressFromKeyboard();
}

void TGame::ReleaseFocused() {
  // The pointer is cleared before the release, so a second call does nothing.
  TPuzzleMemo* tile = std::exchange(KeyPressedTile, nullptr);
  if (tile) tile->ReleaseFromKeyboard();
}

void TGame::LayOutBoard() {
  if (!BoardParent) return;
  const TBoardGeometry board = BoardGeometry(BoardParent->size());
  for (int cell = 0; cell < 25; ++cell)
    if (TPuzzleMemo* tile = TileAt(cell))
      tile->setGeometry(QRect(board.Cell(cell), QSize(board.T, board.T)));
  // While paused, the cover follows the tiles to their new places.
  if (Paused) Cover->CoverBoard(Board);
}

void TGame::Pause() {
  if (!Playing || Paused) return;
  // The release of a held tile may end the game: the last photo was found before the pause.
  ReleaseFocused();
  for (TPuzzleMemo* tile : Board)
    if (tile && tile->Pressed()) tile->Release();
  // When that release revealed the last photo, TileMouseUp has already ended the game, so no pause
  // starts.
  if (!Playing) return;
  Paused = true;
  // The cover is created once, on the first pause, and reused afterwards.
  if (!Cover) {
    Cover = new TPauseCover(BoardParent);
    Cover->OnClick = [this] { Resume(); };
    Cover->SetTexts(PauseCaption, PauseGoOn);
  }
  Cover->CoverBoard(Board);
  Host.ShowPaused(true);
}

void TGame::Resume() {
  if (!Paused) return;
  EndPause();
  Host.ShowPaused(false);
}

void TGame::TogglePause() {
  if (Paused)
    Resume();
  else
    Pause();
}

void TGame::EndPause() {
  Paused = false;
  if (Cover) Cover->hide();
}

// The texts are kept so a cover created later gets them too.
void TGame::SetPauseTexts(const QString& caption, const QString& goOn) {
  PauseCaption = caption;
  PauseGoOn = goOn;
  if (Cover) Cover->SetTexts(caption, goOn);
}

bool TGame::AllRevealed() const {
  // Slot 0 is skipped, and a missing tile counts as not revealed.
  return std::all_of(Tiles.begin() + 1, Tiles.end(),
                     [](const QPointer<TPuzzleMemo>& tile) { return tile && tile->ShowMemo; });
}

void TGame::TileMouseDown(QObject* sender) {
  auto* tile = qobject_cast<TPuzzleMemo*>(sender);
  if (!tile) return;
  // Outside a game, a click on a revealed tile only shows its photo in the carousel.
  if (!Playing) {
    if (tile->ShowMemo) {
      Host.PlaySnap();
      Carousel.ShowAroundPhoto(tile->Tag);
    }
    return;
  }
  // Only the unrevealed tile whose Tag matches the current target is revealed and locked; any
  // other unlocked tile plays the miss sound.
  if (!tile->ShowMemo && tile->Tag == TargetSequence[static_cast<size_t>(TargetIndex)]) {
    Host.PlaySnap();
    tile->ShowMemo = true;
    tile->Locked = true;
    if (AllRevealed())
      Carousel.ShowAroundPhoto(TargetIndex);
    else
      Carousel.AdvanceTarget(TargetIndex, TargetSequence);
    return;
  }
  if (!tile->Locked) Host.PlayShot();
}

void TGame::TileMouseUp(QObject*) {
  // The game ends on the mouse release after the last reveal, not on the press, so the finale
  // follows the click.
  if (!Playing || !AllRevealed()) return;
  Host.SetClockRunning(false);
  Host.StopAllSounds();
  Host.PlayFinale();
  SetPlaying(false);
  Host.RecordResult();
}

void TGame::Navigate(int newIndex) {
  if (Playing) return;
  Host.PlaySnap();
  // The index wraps around: 26 becomes 1 and 0 becomes 25.
  TargetIndex = newIndex > 25 ? 1 : newIndex < 1 ? 25 : newIndex;
  Carousel.ShowAroundPhoto(TargetIndex);
}

void TGame::StartNewGame() {
  // The targets are shuffled before the carousel reads them, and the board is built after that.
  ShuffleTargets();
  TargetIndex = 0;
  Carousel.AdvanceTarget(TargetIndex, TargetSequence);
  BuildBoard();
  SetPlaying(true);
}

void TGame::AbortGame() {
  // The player data is dropped, and a randomly drawn photo is shown in place of the board.
  PlayerData.reset();
  Host.SetClockRunning(false);
  FreeTiles();
  Host.DrawBackground();
  SetPlaying(false);
  TargetIndex = Random.DrawPhoto();
  Carousel.ShowAroundPhoto(TargetIndex);
}
