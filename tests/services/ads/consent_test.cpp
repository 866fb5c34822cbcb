/*
 * Follows the consent form through whole start-ups in different locales. Each start runs on a
 * network that records its banner calls, so a test can tell what was shown while the answer was
 * still open. The answer lives in the preferences, which outlast the restarts and decide whether
 * the next start asks again.
 */
#include "engine/runtime/preferences.h"
#include "sdk/local/local_ad_mediation.h"
#include "sdk/providers.h"
#include "services/ads/ad_manager.h"
#include "services/ads/ad_service.h"
#include "services/ads/consent.h"
#include "services/device/gdpr_checker.h"
#include "support/services_test.h"

namespace Pellbrook {
namespace {

using namespace testing;

/// The local network, which also tells what was asked of its banner.
struct BannerWatchingNetwork : Sdk::LocalAdMediation {
    // Writes into a list owned by the fixture, which stays readable after the network has been
    // handed to the providers. The list must outlive the network.
    explicit BannerWatchingNetwork(std::vector<bool>& shown) : Shown(shown) {}
    void SetBannerShown(const std::string&, bool isShown) override { Shown.push_back(isShown); }
    std::vector<bool>& Shown;
};

class ConsentTest : public ServicesTest {
protected:
    /// The SDK starts, and the start-up has had time to show whatever it shows.
    void StartIn(const char* locale) {
        Machine.Locale = locale;
        Restart();
        // Swapped in between the restart and the start, so that the start-up itself already talks
        // to the recording network.
        Sdk::Providers::Current().Ads = std::make_unique<BannerWatchingNetwork>(BannerCalls);
        Start();
        RunSeconds(1);
    }

    static bool IsFormOpen() { return GDPRChecker::Instance()->GDPRActive; }

    std::vector<bool> BannerCalls;
};

TEST_F(ConsentTest, TheFirstStartWhereTheLawAsksForConsentAsksBeforeAnyAdAndKeepsTheAnswer) {
    StartIn("de_DE");
    EXPECT_TRUE(IsFormOpen());
    // The one banner call up to here hides it; nothing may be shown while the form is open.
    EXPECT_THAT(BannerCalls, ElementsAre(false));
    EXPECT_FALSE(AdService::Initialized());
    EXPECT_FALSE(AdManager::Instance().IsRewardReady());
    // The publisher's start event is held back too, and goes out after the answer, even when that
    // is a refusal.
    EXPECT_THAT(TakeEvents(), Not(Contains("publisher game_started")));

    ASSERT_TRUE(TapButton("ConsentNo"));
    RunSeconds(1);
    EXPECT_FALSE(IsFormOpen());
    EXPECT_EQ(Preferences::Get(Sdk::LocalAdMediation::ConsentKey), "denied");
    EXPECT_TRUE(AdManager::Instance().IsRewardReady());
    EXPECT_THAT(TakeEvents(), Contains("publisher game_started"));

    // Later starts remember the answer, and the settings' button asks again.
    StartIn("de_DE");
    EXPECT_FALSE(IsFormOpen());
    EXPECT_TRUE(AdManager::Instance().IsRewardReady());
    Consent::ShowForm();
    RunFrames(2);
    EXPECT_TRUE(IsFormOpen());
    ASSERT_TRUE(TapButton("ConsentYes"));
    RunFrames(2);
    EXPECT_FALSE(IsFormOpen());
    EXPECT_EQ(Preferences::Get(Sdk::LocalAdMediation::ConsentKey), "granted");
}

TEST_F(ConsentTest, AStartWhereTheLawDoesNotAskShowsNoFormAndStoresNothing) {
    StartIn("en_US");
    EXPECT_FALSE(IsFormOpen());
    EXPECT_FALSE(TapButton("ConsentNo"));
    EXPECT_TRUE(AdManager::Instance().IsRewardReady());
    EXPECT_FALSE(Consent::IsGdprRegion());
    // The key must stay absent: a default written here would pass for an answer later.
    EXPECT_FALSE(Preferences::Get(Sdk::LocalAdMediation::ConsentKey));
}

TEST_F(ConsentTest, AnAnswerThatCannotBeReadIsAskedForAgain) {
    // Neither "granted" nor "denied", so it counts as no answer and the form opens as on a first
    // start.
    Preferences::Set(Sdk::LocalAdMediation::ConsentKey, "maybe");
    StartIn("fr_FR");
    EXPECT_TRUE(IsFormOpen());
    ASSERT_TRUE(TapButton("ConsentYes"));
    RunSeconds(1);
    EXPECT_EQ(Preferences::Get(Sdk::LocalAdMediation::ConsentKey), "granted");
    EXPECT_TRUE(AdManager::Instance().IsRewardReady());
}

} // namespace
} // namespace Pellbrook
