/*
 * Checks the game's records on top of the save store: what they load, keep, refuse and recover. A
 * record is read when its Data() is first called and then stays in memory, so a test puts its
 * files in place before that and calls Restart() to have them read again. Content of the wrong
 * kind or out of range is treated like damaged bytes: the copy of the save before takes over or,
 * where there is none, a new record.
 */
#include "engine/render/texture.h"
#include "support/save_harms.h"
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
    // Changing a record writes nothing by itself; that takes a Save().
    EXPECT_EQ(FileCount(), 0);
    PlayerData::Data().Save();
    SignboardData::Data().Save();
    // Never saved, so the restart has to bring back the 5.
    PlayerData::Data().CoinCount = 6;

    Restart();
    Machine.Now += std::chrono::hours(1);
    // An install time that is already saved has to stand; a replaced one would be an hour later
    // than the number below.
    PlayerData::Data().SetInstallTime();
    EXPECT_EQ(PlayerData::Data().CoinCount, 5);
    EXPECT_EQ(PlayerData::Data().InstallTime, 1'767'225'600'000);
    EXPECT_EQ(SignboardData::Data().Texure(), nullptr);
}

TEST_F(SaveRecords, ADrawingJustPaintedShowsAsPaintedAndIsSavedLosslessly) {
    Engine::Bitmap drawing({48, 20}, Engine::Colors::Clear);
    drawing.At(3, 4) = {200, 40, 10, 255};
    // Half transparent, to catch colours that are stored multiplied by their alpha: 250 would come
    // out as about 125.
    drawing.At(40, 17) = {10, 90, 250, 128};
    SignboardData::Data().Update(drawing, drawing.EncodePng());
    EXPECT_TRUE(SignboardData::Data().Texure()->Pixels() == drawing);
    SignboardData::Data().Save();

    Restart();
    // After the restart the pixels can come only from what was saved, no longer from the bitmap
    // handed to Update.
    EXPECT_TRUE(SignboardData::Data().Texure()->Pixels() == drawing);
}

TEST_F(SaveRecords, ADamagedFileIsMovedAsideAndANewRecordTakesItsPlace) {
    const std::string file = Store().GetFilePath("player_data").string();
    PutFile("player_data", {0, 1, 2});
    // An empty file counts as damaged, not as missing, and gives one of the three errors below.
    PutFile("is_haptic_on", {});
    EXPECT_EQ(PlayerData::Data().CurrentDay, 1);
    EXPECT_TRUE(DataManager::IsHapticOn());

    Restart();
    // These bytes are whole but belong to another record, which has to count as damage just like
    // the broken ones before.
    PutFile("player_data", SampleOf("tutorial_data"));
    EXPECT_EQ(PlayerData::Data().CurrentDay, 1);
    EXPECT_THAT(Logged.TakeErrors(), testing::AllOf(SizeIs(3), testing::Each(HasSubstr("is damaged"))));
    EXPECT_EQ(BytesOf(file + ".damaged"), (Bytes{0, 1, 2}));
    // The first damaged file already has the plain name, so the second gets a number and neither
    // overwrites the other.
    EXPECT_EQ(BytesOf(file + ".damaged-2"), SampleOf("tutorial_data"));
}

/// Another value of the same kind.
SaveValue otherThan(const SaveValue& value) {
    // A bool is negated, a string gets a suffix, and a record held by pointer is replaced by a new
    // one with its default values. The return type is spelled out because the branches return
    // different types.
    return std::visit(
        [](const auto& content) -> SaveValue {
            using T = std::decay_t<decltype(content)>;
            if constexpr (std::is_same_v<T, bool>) {
                return !content;
            } else if constexpr (std::is_same_v<T, std::string>) {
                return content + ".1";
            } else {
                return std::make_shared<typename T::element_type>();
            }
        },
        value);
}

TEST_F(SaveRecords, EveryHarmToEveryRecordGivesWayToTheCopyOfTheSaveBefore) {
    for (const char* key : Keys) {
        for (const auto& [harm, hurt] : SaveHarms) {
            const SaveValue before = SaveFile::BytesToData(SampleOf(key), {});
            Store().SetData(key, before, true);
            // Makes the file differ from its copy, so that the value read later tells which of the
            // two it came from.
            Store().SetData(key, otherThan(before), true);
            hurt(Store().GetFilePath(key));

            DataSerializer store;
            const auto reread = [&] {
                // The default handed in equals the second save, so falling back to it cannot pass
                // for the recovered copy. The visit hands over the content in its own type, which
                // GetDataOrRecover needs to choose what to read.
                return std::visit([&](const auto& content) { return SaveValue(store.GetDataOrRecover(key, content)); },
                                  otherThan(before));
            };
            // Compared in serialized form, because records are held by pointer and two equal ones
            // would still have different addresses.
            EXPECT_EQ(Serialize(reread()), Serialize(before)) << key << ", " << harm;
            // Read a second time on purpose: the answer has to stay the same, and the two reads
            // together may log only one warning.
            EXPECT_EQ(Serialize(reread()), Serialize(before)) << key << ", " << harm;
            EXPECT_THAT(Logged.TakeWarnings(), ElementsAre(HasSubstr("its copy from the save before takes its place")))
                << key << ", " << harm;
            const char* aside = harm == "unreadable" ? ".unreadable" : ".damaged";
            EXPECT_TRUE(fs::exists(Store().GetFilePath(key).string() + aside)) << key << ", " << harm;
            Store().ClearAllData();
            // A file left aside would satisfy the check of a later harm even if nothing was moved
            // then.
            fs::remove_all(Store().GetFilePath(key).string() + aside);
        }
    }
}

TEST_F(SaveRecords, AFileThatCannotBeOpenedIsReadOnceAndMovedAsideAndTheNextSaveTakesItsPlace) {
    const fs::path file = Store().GetFilePath("player_data");
    fs::create_symlink(file, file); // a loop, which not even the superuser can open
    EXPECT_EQ(PlayerData::Data().CurrentDay, 1);
    // Both calls have to give the same object, and the single error below shows that the file was
    // not tried again.
    EXPECT_EQ(&PlayerData::Data(), &PlayerData::Data());
    EXPECT_THAT(Logged.TakeErrors(), ElementsAre(HasSubstr("cannot be read")));
    // Asks about the link itself; fs::exists would follow it to the old name.
    EXPECT_TRUE(fs::is_symlink(file.string() + ".unreadable"));

    PlayerData::Data().CurrentDay = 4;
    PlayerData::Data().Save();
    Restart();
    EXPECT_EQ(PlayerData::Data().CurrentDay, 4);
}

TEST_F(SaveRecords, ValuesThatNoGameReachesAreDamage) {
    // Each entry breaks one rule of an otherwise good record, so a failure points to the rule that
    // is no longer checked. The upper bounds are tried just one past the top, where a check that
    // is off by one would show.
    const std::map<std::string, std::function<void(PlayerData&)>> unreachable{
        {"day 0", [](PlayerData& player) { player.CurrentDay = 0; }},
        {"a day too far", [](PlayerData& player) { player.CurrentDay = PlayerData::MostDays + 1; }},
        {"a debt", [](PlayerData& player) { player.CoinCount = -1; }},
        {"level 0", [](PlayerData& player) { player.UpgradeStaffLevel = 0; }},
        {"equipment past its top",
         [](PlayerData& player) { player.UpgradeEquipmentLevel = PlayerData::TopEquipmentLevel + 1; }},
        {"staff past its top", [](PlayerData& player) { player.UpgradeStaffLevel = PlayerData::TopStaffLevel + 1; }},
        {"attracting past its top",
         [](PlayerData& player) { player.UpgradeAttractingLevel = PlayerData::TopAttractingLevel + 1; }},
        {"no reward", [](PlayerData& player) { player.UnlockedFRewards = {FRewardType::None}; }},
        {"an unknown reward", [](PlayerData& player) { player.UnlockedFRewards = {static_cast<FRewardType>(9)}; }},
        {"a reward twice",
         [](PlayerData& player) { player.UnlockedFRewards = {FRewardType::CarWash, FRewardType::CarWash}; }},
    };
    for (const auto& [name, spoil] : unreachable) {
        PlayerData::Data().CurrentDay = 3;
        PlayerData::Data().Save();
        // The next save accepts the spoiled record, and the value is caught only on reading. The
        // save of day 3 is by then in the copy, which is what the restart has to bring back.
        spoil(PlayerData::Data());
        PlayerData::Data().Save();
        Restart();
        EXPECT_EQ(PlayerData::Data().CurrentDay, 3) << name;
        EXPECT_THAT(PlayerData::Data().UnlockedFRewards, ElementsAre()) << name;
        EXPECT_THAT(Logged.TakeWarnings(), ElementsAre(HasSubstr("no game"))) << name;
    }

    SignboardData::Data().Update(Engine::Bitmap({2, 1}).EncodePng());
    SignboardData::Data().Save();
    // Not an image, but saved all the same; the drawing of width 2 is in the copy and comes back
    // after the restart.
    SignboardData::Data().Update(Bytes{1, 2, 3});
    SignboardData::Data().Save();
    Restart();
    EXPECT_EQ(SignboardData::Data().Texure()->Size().x, 2);
    EXPECT_THAT(Logged.TakeWarnings(), ElementsAre(HasSubstr("does not decode")));
}

TEST_F(SaveRecords, ANewDrawingReplacesTheDecodedOneAndResetDropsIt) {
    // The second width matters: a decoded texture kept from the first round would still report 2.
    for (const int width : {2, 3}) {
        SignboardData::Data().Update(Engine::Bitmap({width, 1}).EncodePng());
        EXPECT_EQ(SignboardData::Data().Texure()->Size().x, width);
    }
    SignboardData::Data().Save();
    // The drawing has just been saved, so this also shows that Reset does not leave it to be
    // loaded again.
    SignboardData::Reset();
    EXPECT_EQ(SignboardData::Data().Texure(), nullptr);
}

TEST_F(SaveRecords, PlayGoesOnAfterAFailedSaveAndTheNextOneTriesAgain) {
    const fs::path obstacle = Store().GetFilePath("player_data").string() + ".tmp";
    // A folder under the name of the temporary file makes each save fail until it is removed.
    fs::create_directory(obstacle);
    PlayerData::Data().CoinCount = 7;
    EXPECT_THROW(PlayerData::Data().Save(), Engine::Error);
    PlayerData::Data().SaveOrPlayOn();
    // Each of the two failed attempts logs two errors; only the one that plays on adds a warning.
    EXPECT_THAT(Logged.TakeErrors(), SizeIs(4));
    EXPECT_THAT(Logged.TakeWarnings(), SizeIs(1));

    fs::remove(obstacle);
    // Nothing is set again here: the store still holds the 7 that was refused and writes it now.
    Store().Apply();
    Restart();
    EXPECT_EQ(PlayerData::Data().CoinCount, 7);
}

TEST_F(SaveRecords, TheBalanceStopsAtItsLimit) {
    PlayerData& player = PlayerData::Data();
    player.AddCoins(2'000'000'000);
    // Added plainly, this would overflow 64 bits, so the limit has to be applied before the sum is
    // made. The balance then stands at 2,147,483,647, and taking 647 away leaves 2,147,483,000.
    player.AddCoins(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(player.CoinCount, 2'147'483'647);
    player.AddCoins(-647);
    EXPECT_EQ(player.CoinCount, 2'147'483'000);
}

} // namespace
} // namespace Pellbrook
