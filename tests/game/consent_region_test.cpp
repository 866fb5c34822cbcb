/*
 * Starts the game in two European locales and checks that the consent form opens, that the consent
 * is stored while a day is played, and that a restart does not ask again.
 */
#include "engine/runtime/preferences.h"
#include "sdk/local/local_ad_mediation.h"
#include "services/device/gdpr_checker.h"
#include "support/game_test.h"

namespace Pellbrook::Playtest {
namespace {

/// Time enough for the start-up to show whatever it shows.
constexpr float StartSeconds = 3;

struct ConsentRegion : GameTest {
    static bool IsFormOpen() { return GDPRChecker::Instance()->GDPRActive; }
};

TEST_F(ConsentRegion, AFirstStartAsksForConsentWhichThePlayerGivesOnceAndThenPlaysOn) {
    for (const char* locale : {"de", "fr_FR"}) {
        Start({.Locale = locale});
        ASSERT_TRUE(Game->WaitUntil(IsFormOpen, StartSeconds)) << locale;
        ASSERT_TRUE(Game->PlayDays(1)) << locale;
        EXPECT_TRUE(Preferences::Get(Sdk::LocalAdMediation::ConsentKey)) << locale;

        Game->Restart();
        // Waits the whole StartSeconds, since only then is it certain that no form opens.
        EXPECT_FALSE(Game->WaitUntil(IsFormOpen, StartSeconds)) << locale;
        EXPECT_TRUE(Game->PlayDays(1)) << locale;
    }
}

} // namespace
} // namespace Pellbrook::Playtest
