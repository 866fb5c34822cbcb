/*
 * Plays real days, damages or blocks the save files, and checks through restarts what the game
 * still knows. `HurtRecord` plays one good save, then gives each harm a fresh copy of it with a
 * single record's file hurt. The other test swaps the serializer's file calls for ones that fail,
 * and counts how often the player is told. Both also check the log, after waiting for pending
 * writes.
 */
#include "core/localization/localization_manager.h"
#include "core/save/analytics_data.h"
#include "core/save/data_manager.h"
#include "core/save/data_serializer.h"
#include "core/save/player_data.h"
#include "core/save/signboard_data.h"
#include "core/save/tutorial_data.h"
#include "engine/base/temporary_directory.h"
#include "engine/render/bitmap.h"
#include "support/game_test.h"
#include "support/save_harms.h"

namespace Pellbrook::Playtest {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Days that a save is played before it is hurt, and after.
constexpr int DaysBefore = 3;
constexpr int DaysAfter = 2;

// The order gives the test numbers, as the suite is instantiated without a name function: the test
// ending in /2 hurts `tutorial_data`.
const std::vector<std::string> Records{"player_data",    "analytics_data",  "tutorial_data",
                                       "signboard_data", "install_version", "is_haptic_on"};

/// A folder that takes no new file, as a read-only one does.
struct ReadOnlyStorage : Engine::FileCalls {
    // Only creating a file fails here, as a system call does, with -1 and the reason in `errno`.
    // `FullStorage` fails one step later, when the bytes are written.
    int Create(const fs::path& /*path*/) const override {
        errno = EROFS;
        return -1;
    }
};

/// A disk with no room left.
struct FullStorage : Engine::FileCalls {
    std::ptrdiff_t Write(int /*file*/, std::string_view /*bytes*/) const override {
        errno = ENOSPC;
        return -1;
    }
};

struct Saves : GameTest {
    static int CurrentDay() { return PlayerData::Data().CurrentDay; }

    static bool NoticeIsShown() { return std::ranges::count(ShownTexts(), Localize("SAVE_UNAVAILABLE")) > 0; }

    /// The records that play does not write in a few days: one rewarded ad, one painting and the tutorial flags.
    static void WriteTheRarerRecords() {
        AnalyticsData::Data().RewardReceiveCount = 1;
        AnalyticsData::Data().Save();
        Signboard::SignboardData::Data().Update(Engine::Bitmap({4, 2}).EncodePng());
        Signboard::SignboardData::Data().Save();
        TutorialData::Data().IsUpgradeDone = true;
        TutorialData::Data().Save();
        DataManager::SetIsHapticOn(false);
    }

    /// Reads every record, as the game does for those it uses, and finds what was saved in each.
    static void ExpectTheRarerRecords(const std::string& harm) {
        // At least 1 and not exactly 1, so that a reward received during play does not fail the
        // check.
        EXPECT_GE(AnalyticsData::Data().RewardReceiveCount, 1) << harm;
        EXPECT_TRUE(TutorialData::Data().IsUpgradeDone) << harm;
        EXPECT_NE(Signboard::SignboardData::Data().Texure(), nullptr) << harm;
        EXPECT_FALSE(DataManager::IsHapticOn()) << harm;
        EXPECT_EQ(DataManager::InstallVersion(), "1.0.0") << harm;
    }

    /// Plays on while the storage refuses writes, and gives how often the notice came up.
    int NoticesWhilePlaying(int days) {
        int notices = 0;
        bool wasShown = false;
        // The goal is fixed once, when the lambda is made. A notice counts only when it goes from
        // hidden to shown: shown, shown, hidden, shown makes two.
        EXPECT_TRUE(Game->PlayUntil([&, goal = Spectator::Day() + days] {
            const bool isShown = NoticeIsShown();
            notices += isShown && !wasShown ? 1 : 0;
            wasShown = isShown;
            return Spectator::Day() >= goal;
        }));
        return notices;
    }
};

struct HurtRecord : Saves, testing::WithParamInterface<std::string> {};

TEST_P(HurtRecord, UnderEachHarmTheGameStartsAndEndsItsDaysAtMostOneFinishedDayBehind) {
    const std::string& key = GetParam();
    const TemporaryDirectory played;
    Start({.FilesDirectory = played.Path()}, WriteTheRarerRecords);
    ASSERT_TRUE(Game->PlayDays(DaysBefore));
    const int savedDay = CurrentDay();
    // The game is closed before its folder is copied, so every harm starts from the same finished
    // save.
    Game.reset();

    for (const auto& [harm, hurt] : SaveHarms) {
        const TemporaryDirectory files;
        fs::copy(played.Path(), files.Path(), fs::copy_options::recursive);
        // This serializer only works out where the copy keeps the record's file, which must be
        // hurt before the game starts on it.
        hurt(DataSerializer(files.Path() / "serialize_data").GetFilePath(key));

        Start({.FilesDirectory = files.Path()});
        // One finished day may be lost: with `savedDay` 4 the game may open on day 3 or 4, and two
        // days later must stand on 5 or 6.
        EXPECT_GE(CurrentDay(), savedDay - 1) << harm;
        const int firstDay = CurrentDay();
        EXPECT_TRUE(Game->PlayDays(DaysAfter)) << harm << ": the days do not end";
        EXPECT_EQ(CurrentDay(), firstDay + DaysAfter) << harm;
        // Must come before the log is taken, as a record that play has not used is first read
        // here.
        ExpectTheRarerRecords(harm);
        DataSerializer::Instance().WaitForWrites();
        auto lines = Logged.TakeWarnings();
        std::ranges::move(Logged.TakeErrors(), std::back_inserter(lines));
        // Warnings and errors are joined because the harm may be logged as either. Exactly one
        // line must come out, so a second report or an unrelated complaint fails.
        EXPECT_THAT(lines, testing::ElementsAre(HasSubstr("The save file of " + key))) << harm;

        Game->Restart();
        EXPECT_EQ(CurrentDay(), firstDay + DaysAfter) << harm << ": the days after were not saved";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRecord, HurtRecord, testing::ValuesIn(Records));

TEST_F(Saves, StorageThatRefusesWritesIsToldOnceInARunLosesNothingAndSavesAgainOnceItTakesWrites) {
    const std::map<std::string, std::shared_ptr<const Engine::FileCalls>> refusing{
        {"read-only", std::make_shared<ReadOnlyStorage>()}, {"full", std::make_shared<FullStorage>()}};
    for (const auto& [name, calls] : refusing) {
        Start();
        ASSERT_TRUE(Game->PlayDays(1));
        const int savedDay = CurrentDay();

        DataSerializer::Instance().UseFileCalls(calls);
        EXPECT_EQ(NoticesWhilePlaying(2), 1) << name;
        // The refused days are gone after the restart, but the save from before them must still
        // load.
        Game->Restart();
        EXPECT_EQ(CurrentDay(), savedDay) << name << ": the last good save was lost";

        DataSerializer::Instance().UseFileCalls(calls);
        EXPECT_EQ(NoticesWhilePlaying(1), 1) << name << ": each run tells once";
        DataSerializer::Instance().UseFileCalls(std::make_shared<Engine::FileCalls>());
        EXPECT_EQ(NoticesWhilePlaying(1), 0) << name;
        // This day counts both the one played while writes were refused and the one after, so the
        // restart shows that the unsaved progress was written too.
        const int playedDay = CurrentDay();
        Game->Restart();
        EXPECT_EQ(CurrentDay(), playedDay) << name << ": saving did not resume";

        DataSerializer::Instance().WaitForWrites();
        // `Each` also holds for an empty list, so warnings may be absent, but at least one error
        // must have been logged.
        EXPECT_THAT(Logged.TakeWarnings(), testing::Each(HasSubstr("unsaved"))) << name;
        EXPECT_THAT(Logged.TakeErrors(), testing::Not(testing::IsEmpty())) << name;
    }
}

} // namespace
} // namespace Pellbrook::Playtest
