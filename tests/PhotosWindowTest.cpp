// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTest>
#include <chrono>
#include <memory>

#include "app/CommandLine.h"
#include "app/Unit_Tessaryn.h"
#include "dialogs/Unit_DLG_Player.h"
#include "dialogs/Unit_DLG_Setup.h"
#include "persistence/PhotoStore.h"
#include "persistence/SQLUtils.h"
#include "persistence/VarUnit.h"
#include "tests/ColourPhotos.h"
#include "tests/Eventually.h"
#include "tests/FreshHome.h"
#include "tests/GameFixture.h"
#include "tests/MainWindowProbe.h"
#include "tests/MessageBoxRecorder.h"

namespace {

QString PhotosArgument(std::vector<QByteArray> arguments) {
  arguments.insert(arguments.begin(), "tessaryn-puzzle");
  std::vector<char*> argv;
  for (QByteArray& argument : arguments) argv.push_back(argument.data());
  return PhotosFolderArgument(static_cast<int>(argv.size()), argv.data());
}

}  // namespace

TEST(CommandLine, PhotosFolderOfThisRun) {
  struct TCase {
    std::vector<QByteArray> Arguments;
    QString Folder;
  };
  const TCase cases[] = {
      {{}, ""},
      {{"--photos", "/media/stick/Fotos"}, "/media/stick/Fotos"},
      {{"--photos=/home/anna/Bilder"}, "/home/anna/Bilder"},
      {{"--photos", "Urlaub Sóller"}, QDir::currentPath() + "/Urlaub Sóller"},
      {{"--photos"}, ""},
      {{"--", "--photos", "/x"}, ""},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(PhotosArgument(c.Arguments), c.Folder) << c.Folder.toStdString();
}

// No QString holds a name that is no valid UTF-8: the folder is reached
// through a descriptor the run keeps open.
TEST(CommandLine, APhotosFolderWhoseNameIsNoUtf8IsStillReached) {
  TFreshHome home;
  const QByteArray folder = QFile::encodeName(home.Path()) +
                            "/Gr\xfc\xdf"
                            "e";
  ASSERT_EQ(mkdir(folder.constData(), 0700), 0);
  const QString reached = PhotosArgument({"--photos", folder});
  struct stat wanted {
  }, got{};
  ASSERT_EQ(stat(folder.constData(), &wanted), 0);
  ASSERT_EQ(stat(QFile::encodeName(reached).constData(), &got), 0) << reached.toStdString();
  EXPECT_EQ(got.st_ino, wanted.st_ino);
  EXPECT_EQ(got.st_dev, wanted.st_dev);
}

namespace {

// A window in a fresh home whose dialogs the test answers: the settings dialog
// takes the folder the test names, the new game dialog the player "Anna".
struct TPhotosWindow : testing::Test {
  TFreshHome Home;
  TFixedRandom Random{5};
  std::unique_ptr<TForm_Tessaryn> Form;
  TMessageBoxRecorder Boxes;
  QString ChosenFolder;

  void SetUp() override {
    Boxes.OnDialog = [this](QDialog& dialog) {
      if (auto* setup = qobject_cast<TDLG_Setup*>(&dialog)) {
        setup->ChooseFolder = [this](const QString&) { return ChosenFolder; };
        QTest::mouseClick(&setup->Button_Folder, Qt::LeftButton, {},
                          setup->Button_Folder.rect().center());
        QTest::mouseClick(&setup->Button_OK, Qt::LeftButton, {}, setup->Button_OK.rect().center());
        return setup->result();
      }
      if (auto* player = qobject_cast<TDLG_Player*>(&dialog)) {
        player->ComboBox_Name.setEditText("Anna");
        player->Button_StartClick();
        EXPECT_EVENTUALLY(player->result() == QDialog::Accepted);
        return player->result();
      }
      return int(QDialog::Rejected);
    };
    Start();
  }
  void TearDown() override {
    Form.reset();
    PhotoChoice = {};  // what this test's runs loaded stays out of the next test
  }
  void Start() {
    Form = std::make_unique<TForm_Tessaryn>(&Random);
    Probe(*Form).FirstActivation = false;
    Probe(*Form).TimerCounter.setInterval(std::chrono::hours(24));
    Form->setGeometry(0, 0, 1024, 768);
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
  }
  void Restart() {
    Form.reset();
    Start();
  }
  QString PhotoFolder(const QString& name, int n) {
    return WriteColourPhotos(Home.Path() + "/" + name, n);
  }
  void Key(int key) { QTest::keyClick(Form.get(), static_cast<Qt::Key>(key)); }
};

}  // namespace

TEST_F(TPhotosWindow, ANewPlayerPlaysTheBuiltInPhotos) {
  EXPECT_TRUE(Probe(*Form).PhotoLibrary.Folder().isEmpty());
  Key(Qt::Key_F5);
  ASSERT_TRUE(Probe(*Form).Game.Playing);
  EXPECT_FALSE(Probe(*Form).Carousel.Photos->OwnPhotos());
  ASSERT_NE(PlayerData, nullptr);
  EXPECT_FALSE(PlayerData->OwnPhotos);
}

TEST_F(TPhotosWindow, TheFolderChosenInTheSettingsIsUsedByTheNextRun) {
  ChosenFolder = PhotoFolder("Fotos", 3);
  Key(Qt::Key_F4);
  EXPECT_EQ(Probe(*Form).PhotoLibrary.Folder(), ChosenFolder) << "used from the next game on";
  Restart();
  EXPECT_EQ(PhotoChoice, (TPhotoChoice{true, ChosenFolder}));
  EXPECT_EQ(Probe(*Form).PhotoLibrary.Folder(), ChosenFolder);
}

TEST_F(TPhotosWindow, PhotosOfTheCommandLineAreNotStored) {
  const QString folder = PhotoFolder("Kiosk", 2);
  Form->PlayPhotosFrom(folder);
  EXPECT_EQ(Probe(*Form).PhotoLibrary.Folder(), folder);
  Restart();
  EXPECT_TRUE(Probe(*Form).PhotoLibrary.Folder().isEmpty());
  EXPECT_FALSE(Database->HasTable("tab_fotos"));
}

TEST_F(TPhotosWindow, SettingsThatLeaveThePhotosKeepTheCommandLinesFolder) {
  const QString folder = PhotoFolder("Kiosk", 2);
  Form->PlayPhotosFrom(folder);
  Key(Qt::Key_F4);  // the chooser answers nothing: the photos stay built-in in the settings
  EXPECT_EQ(Probe(*Form).PhotoLibrary.Folder(), folder);
}

// A folder of 30 photos of their own colours: the board and the film strip
// show 25 of them, and the finished game's result says it was played with the
// player's own photos.
TEST_F(TPhotosWindow, AGameWithOwnPhotosIsStoredAsSuch) {
  const QString folder = PhotoFolder("Familie", 30);
  Form->PlayPhotosFrom(folder);
  Key(Qt::Key_F5);
  ASSERT_TRUE(Probe(*Form).Game.Playing);
  const auto& photos = Probe(*Form).Carousel.Photos;
  ASSERT_TRUE(photos->OwnPhotos());
  ASSERT_NE(PlayerData, nullptr);
  EXPECT_TRUE(PlayerData->OwnPhotos);
  QSet<QRgb> colours;
  for (int k = 1; k <= 25; ++k) {
    const QImage photo = photos->Photo(k, 64);
    const QColor centre = photo.pixelColor(photo.width() / 2, photo.height() / 2);
    EXPECT_GE(centre.hsvSaturation(), 180) << k << ": one of the folder's photos";
    colours.insert(centre.rgb());
  }
  EXPECT_EQ(colours.size(), 25) << "25 different photos";
  TGame& game = Probe(*Form).Game;
  for (int tick = 0; tick < 42; ++tick) Form->TimerCounterTimer();
  for (int round = 1; round <= 25; ++round) {
    TPuzzleMemo* target =
        game.Tiles[static_cast<size_t>(game.TargetSequence[static_cast<size_t>(game.TargetIndex)])]
            .get();
    game.TileMouseDown(target);
    game.TileMouseUp(target);
  }
  EXPECT_FALSE(game.Playing);
  EXPECT_EQ(CountResults(), 1);
  EXPECT_EQ(ResultsWithOwnPhotos(0, 10).size(), 1);
}

// A folder given before the first game: once its first set is ready, the idle
// film strip shows it, and the first game deals that very set.
TEST_F(TPhotosWindow, TheIdleFilmStripShowsTheFoldersPhotosBeforeTheFirstGame) {
  const QString folder = PhotoFolder("Garten", 30);
  auto& carousel = Probe(*Form).Carousel;
  EXPECT_FALSE(carousel.Photos->OwnPhotos());
  Form->PlayPhotosFrom(folder);
  ASSERT_EVENTUALLY(carousel.Photos->OwnPhotos());
  const QRect middle = carousel.SlotRect(1);
  const QColor shown = carousel.Picture.pixelColor(middle.center());
  EXPECT_GE(shown.hsvSaturation(), 180) << "one of the folder's photos in the middle slot";
  const auto previewed = carousel.Photos;
  Key(Qt::Key_F5);
  ASSERT_TRUE(Probe(*Form).Game.Playing);
  EXPECT_EQ(carousel.Photos, previewed);
}
