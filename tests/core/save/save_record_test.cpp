#include "engine/render/texture.h"
#include "support/save_test.h"

namespace Pellbrook {
namespace {

namespace fs = std::filesystem;
using SaveRecords = SaveTest;
using FReward::FRewardType;
using Signboard::SignboardData;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

TEST_F(SaveRecords, TheSampleFilesLoad) {
    fs::copy(SampleFolder(), Files.Path() / "serialize_data");
    const PlayerData& player = PlayerData::Data();
    EXPECT_EQ(player.CurrentDay, 12);
    EXPECT_EQ(player.CoinCount, 34567);
    EXPECT_EQ(player.UpgradeEquipmentLevel, 4);
    EXPECT_EQ(player.UpgradeStaffLevel, 3);
    EXPECT_EQ(player.UpgradeAttractingLevel, 2);
    EXPECT_THAT(player.UnlockedFRewards, ElementsAre(FRewardType::ConvenienceStore, FRewardType::CarWash));
    EXPECT_EQ(AnalyticsData::Data().RewardReceiveCount, 3);
    EXPECT_TRUE(TutorialData::Data().IsUpgradeDone);
    EXPECT_EQ(DataManager::InstallVersion(), "1.0.0");
    EXPECT_FALSE(DataManager::IsHapticOn());
    EXPECT_EQ(SignboardData::Data().Texure()->Size(), Engine::Vec2i(64, 32));
    EXPECT_THAT(SignboardData::Data().Version(), ElementsAre(1, 1));
}

TEST_F(SaveRecords, OnlyWhatWasSavedOutlastsTheRun) {
    EXPECT_TRUE(DataManager::IsHapticOn());
    PlayerData::Data().SetInstallTime();
    PlayerData::Data().CoinCount = 5;
    EXPECT_EQ(FileCount(), 0);
    PlayerData::Data().Save();
    SignboardData::Data().Save();
    PlayerData::Data().CoinCount = 6;

    Restart();
    Machine.Now += std::chrono::hours(1);
    PlayerData::Data().SetInstallTime();
    EXPECT_EQ(PlayerData::Data().CoinCount, 5);
    EXPECT_EQ(PlayerData::Data().InstallTime, 1'767'225'600'000);
    EXPECT_EQ(SignboardData::Data().Texure(), nullptr);
}

TEST_F(SaveRecords, ADamagedFileIsMovedAsideAndANewRecordTakesItsPlace) {
    const std::string file = Store().GetFilePath("player_data").string();
    PutFile("player_data", {0, 1, 2});
    PutFile("is_haptic_on", {});
    EXPECT_EQ(PlayerData::Data().CurrentDay, 1);
    EXPECT_TRUE(DataManager::IsHapticOn());

    Restart();
    PutFile("player_data", SampleOf("tutorial_data"));
    EXPECT_EQ(PlayerData::Data().CurrentDay, 1);
    EXPECT_THAT(Logged.TakeErrors(), testing::AllOf(SizeIs(3), testing::Each(HasSubstr("is damaged"))));
    EXPECT_EQ(BytesOf(file + ".damaged"), (Bytes{0, 1, 2}));
    EXPECT_EQ(BytesOf(file + ".damaged-2"), SampleOf("tutorial_data"));
}

TEST_F(SaveRecords, AFileThatCannotBeOpenedIsLeftAloneAndTriedAgain) {
    const fs::path file = Store().GetFilePath("player_data");
    fs::create_symlink(file, file); // a loop, which not even the superuser can open
    EXPECT_THROW(PlayerData::Data(), Engine::Error);
    EXPECT_TRUE(fs::is_symlink(file));

    PutFile("player_data", SampleOf("player_data"));
    EXPECT_EQ(PlayerData::Data().CurrentDay, 12);
}

TEST_F(SaveRecords, NonsenseInAValidFileIsTidied) {
    PlayerData::Data().CurrentDay = 0;
    PlayerData::Data().UpgradeStaffLevel = -3;
    PlayerData::Data().Save();
    SignboardData::Data().Update(Bytes{1, 2, 3});
    SignboardData::Data().Save();

    Restart();
    EXPECT_EQ(PlayerData::Data().CurrentDay, 1);
    EXPECT_EQ(PlayerData::Data().UpgradeStaffLevel, 1);
    EXPECT_EQ(SignboardData::Data().Texure(), nullptr);
    EXPECT_THAT(Logged.TakeWarnings(), SizeIs(1));
}

TEST_F(SaveRecords, ANewDrawingReplacesTheDecodedOneAndResetDropsIt) {
    for (const int width : {2, 3}) {
        SignboardData::Data().Update(Engine::Bitmap({width, 1}).EncodePng());
        EXPECT_EQ(SignboardData::Data().Texure()->Size().x, width);
    }
    SignboardData::Data().Save();
    SignboardData::Reset();
    EXPECT_EQ(SignboardData::Data().Texure(), nullptr);
}

TEST_F(SaveRecords, PlayGoesOnAfterAFailedSaveAndTheNextOneTriesAgain) {
    const fs::path obstacle = Store().GetFilePath("player_data").string() + ".tmp";
    fs::create_directory(obstacle);
    PlayerData::Data().CoinCount = 7;
    EXPECT_THROW(PlayerData::Data().Save(), Engine::Error);
    PlayerData::Data().SaveOrPlayOn();
    EXPECT_THAT(Logged.TakeErrors(), SizeIs(4));
    EXPECT_THAT(Logged.TakeWarnings(), SizeIs(1));

    fs::remove(obstacle);
    Store().Apply();
    Restart();
    EXPECT_EQ(PlayerData::Data().CoinCount, 7);
}

TEST_F(SaveRecords, TheBalanceStopsAtItsLimit) {
    PlayerData& player = PlayerData::Data();
    player.AddCoins(2'000'000'000);
    player.AddCoins(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(player.CoinCount, 2'147'483'647);
    player.AddCoins(-647);
    EXPECT_EQ(player.CoinCount, 2'147'483'000);
}

} // namespace
} // namespace Pellbrook
