/*
 * Drives the ad manager against the local ad network. A test asks for a rewarded ad, then presses
 * the buttons of the ad's card or emits the network's events by hand. The outcome is read from the
 * task or callback, the reported events, the saved reward count and the pacing. The last tests
 * cover the stored user id and the consent region and form, which share the same start-up.
 */
#include "services/ads/ad_manager.h"

#include "core/save/analytics_data.h"
#include "engine/runtime/preferences.h"
#include "engine/scene/scene.h"
#include "sdk/local/local_ad_mediation.h"
#include "sdk/providers.h"
#include "services/ads/ad_service.h"
#include "services/ads/consent.h"
#include "services/ads/vexley_mediation_sdk.h"
#include "support/services_test.h"

namespace Pellbrook {
namespace {

using namespace testing;

class Ads : public ServicesTest {
protected:
    static AdManager& Manager() { return AdManager::Instance(); }
    static Sdk::AdMediation& Mediation() { return *Sdk::Providers::Current().Ads; }
};

TEST_F(Ads, AnAdWatchedToItsEndEarnsTheRewardAndIsReportedOnce) {
    StartAndSettle();
    // Both calls come before an ad is shown. The exact list below still holds a single ad_revenue
    // line, placed after the impression, so calling twice must not double the report.
    Manager().TrackAdRevenuePaid();
    Manager().TrackAdRevenuePaid();
    const Task<bool> earned = Manager().ShowRewardAsync("freward");
    RunSeconds(2.9f);
    // The collect button cannot be reached at 2.9 s but can at 3.5 s. The scene change in between
    // must leave both the card and the pending request alive.
    EXPECT_FALSE(TapButton("AdCollect"));
    Scene::Load("Day");
    RunSeconds(0.6f);
    EXPECT_FALSE(earned.IsDone());
    ASSERT_TRUE(TapButton("AdCollect"));
    EXPECT_TRUE(earned.Result());
    EXPECT_THAT(TakeEvents(),
                ElementsAre("event ad_imp_reward", StartsWith("progression ad"), StartsWith("attribution ad_revenue"),
                            R"(event ad_receive_reward reward_name="freward")", StartsWith("progression ad"),
                            StartsWith("publisher reward_video_collected")));

    RunSeconds(0.5f);
    EXPECT_TRUE(Manager().IsRewardReady());
    // The count is read after a restart, so it has to come from the save.
    Restart();
    EXPECT_EQ(AnalyticsData::Data().RewardReceiveCount, 1);
}

TEST_F(Ads, ClosingEarlyEarnsNothingEvenWhenARewardArrivesLate) {
    StartAndSettle();
    const Task<bool> earned = Manager().ShowRewardAsync("freward");
    RunSeconds(1);
    ASSERT_TRUE(TapButton("AdClose"));
    // The player has already closed the card when this reward comes in. It must not turn the
    // result to true, raise the count or add a reward event to the two impression lines.
    Mediation().Rewarded.RewardReceived.Emit();
    RunSeconds(4);
    EXPECT_FALSE(earned.Result());
    EXPECT_EQ(AnalyticsData::Data().RewardReceiveCount, 0);
    EXPECT_THAT(TakeEvents(), ElementsAre("event ad_imp_reward", StartsWith("progression ad")));
    // A closed ad counts for the pacing even when it earned nothing.
    EXPECT_TRUE(Manager().GetPacing().LastRewardedAdClosedAt);
}

TEST_F(Ads, TheCardTakesAllInputWhileItShows) {
    StartAndSettle();
    // Looks at the pointer state that polling code reads, not at buttons: while the card is up a
    // touch must not show there, though the card's own buttons still work.
    const auto pollingSeesATouch = [this] {
        Pointer::Push({Touch::Kind::Down, {540, 960}});
        Pointer::Lift();
        RunFrames();
        return Pointer::WentDown();
    };
    Manager().ShowReward({}, "freward");
    EXPECT_FALSE(pollingSeesATouch());
    ASSERT_TRUE(TapButton("AdClose"));
    EXPECT_TRUE(pollingSeesATouch());
}

TEST_F(Ads, AnAdThatIsNotReadyOrIsHeldBackClosesAtOnce) {
    // The timer is set to 5 s. The first request fails because no ad has loaded yet. At 1 s an ad
    // is ready but the timer holds it back. At 6 s the request stays pending, which means that the
    // card is up.
    RestartWithSettings(R"({"RemoteConfig": {"remoteValArray": [
        {"AppVariableName": "rvInterstitialTimer", "varType": "Int_", "defaultValue": "5"}]}})");
    Start();
    EXPECT_FALSE(Manager().ShowRewardAsync("early").Result());
    RunSeconds(1);
    ASSERT_TRUE(Manager().IsRewardReady());
    EXPECT_FALSE(Manager().ShowRewardAsync("paced").Result());
    // The space before "ad" lets this match lines such as "event ad_imp_reward" without tripping
    // over words that merely contain those letters.
    EXPECT_THAT(TakeEvents(), Not(Contains(HasSubstr(" ad"))));
    RunSeconds(5);
    EXPECT_FALSE(Manager().ShowRewardAsync("shown").IsDone());
}

TEST_F(Ads, AFailedDisplayEarnsNothingAndAnotherAdIsLoaded) {
    StartAndSettle();
    Network().FailsToDisplay = true;
    const Task<bool> earned = Manager().ShowRewardAsync("freward");
    RunSeconds(0.5f);
    EXPECT_FALSE(earned.Result());
    const std::string adUnitId = AdService::Sdk()->Settings().rewardedAdUnitIdAndroid;
    // With an empty id, the "(withheld)" in the warning would prove nothing.
    ASSERT_FALSE(adUnitId.empty());
    EXPECT_THAT(Logged.TakeWarnings(), ElementsAre(AllOf(StartsWith("Failed To Display Rewarded Ad :: Error = "),
                                                         EndsWith(":: Ad Unit ID = (withheld)"))));
    EXPECT_THAT(TakeEvents(), IsEmpty());
    // A display that failed leaves no closing time, unlike an ad closed early, so it does not
    // count for the pacing.
    EXPECT_FALSE(Manager().GetPacing().LastRewardedAdClosedAt);
    EXPECT_TRUE(Manager().IsRewardReady());
}

TEST_F(Ads, FailedLoadsAreRetriedEverySecondWithoutPilingUp) {
    RestartWithSettings(R"({"VexleyMediationSdk": {"interstitialsDisabled": false, "bannersDisabled": false}})");
    Network() = {.StartSeconds = 0, .LoadSeconds = 0, .FailsToLoad = true};
    int failures = 0;
    Mediation().Rewarded.LoadFailed.Subscribe(&*App, [&] { ++failures; });
    Start();
    RunSeconds(9.6f);
    // Loads fail at once, so one failure comes at the start and one with each retry: at about 0,
    // 1, 2 and so on to 9 s, ten in 9.6 s. Retries that piled up would give more.
    EXPECT_EQ(failures, 10);
    Network().FailsToLoad = false;
    RunSeconds(1);
    EXPECT_TRUE(Manager().IsRewardReady());
}

/// Always has another ad, and leaves its events to the test.
struct NeverEmptyNetwork : Sdk::LocalAdMediation {
    bool IsReady(Sdk::AdFormat, const std::string&) const override { return true; }
    void Show(Sdk::AdFormat, const std::string&, const std::string&) override {}
};

TEST_F(Ads, ARequestMadeInsideTheCloseCallbackIsKept) {
    // Set before the start, so that the ad code starts on this network. `Mediation()` looks up the
    // current provider and so emits on the same one.
    Sdk::Providers::Current().Ads = std::make_unique<NeverEmptyNetwork>();
    StartAndSettle();
    std::optional<bool> second;
    // The callback of "a" asks for "b" while the closing of "a" is still being handled. The first
    // Hidden ends "a"; the reward and the second Hidden belong to "b". If "b" were dropped,
    // `second` would stay empty and the comparison would fail.
    Manager().ShowReward([&](bool) { Manager().ShowReward([&](bool isEarned) { second = isEarned; }, "b"); }, "a");
    Mediation().Rewarded.Hidden.Emit();
    Mediation().Rewarded.RewardReceived.Emit();
    Mediation().Rewarded.Hidden.Emit();
    EXPECT_EQ(second, true);
}

TEST_F(Ads, ASecondRequestEndsThePendingOneUnrewarded) {
    Sdk::Providers::Current().Ads = std::make_unique<NeverEmptyNetwork>();
    StartAndSettle();
    const Task<bool> first = Manager().ShowRewardAsync("first");
    Mediation().Rewarded.Displayed.Emit();
    const Task<bool> second = Manager().ShowRewardAsync("second");
    // The new request settles the old one at once, without waiting for a Hidden event. The reward
    // that follows goes to the second request alone, so the count ends at 1.
    ASSERT_TRUE(first.IsDone());
    EXPECT_FALSE(first.Result());
    EXPECT_TRUE(Manager().GetPacing().LastRewardedAdClosedAt);

    Mediation().Rewarded.RewardReceived.Emit();
    Mediation().Rewarded.Hidden.Emit();
    EXPECT_TRUE(second.Result());
    EXPECT_EQ(AnalyticsData::Data().RewardReceiveCount, 1);
}

TEST_F(Ads, TheUserIdIsStoredOnceAndReused) {
    Start();
    EXPECT_EQ(Preferences::Get(VexleyMediationSdk::UserIdKey), "test-device");
    // A value that differs from the generated one shows whether the restart reuses the stored id
    // or makes it again.
    Preferences::Set(VexleyMediationSdk::UserIdKey, "earlier");
    Restart();
    EXPECT_EQ(VexleyMediationSdk::ReadOrCreateUserId(), "earlier");
}

TEST_F(Ads, TheConsentRegionFollowsTheLocaleUnlessASettingOverridesIt) {
    // A language alone can be enough, as "de" is, while "en" is not. A country outside the region
    // rules it out, as in "fr_CA", and a character set suffix does not disturb the match.
    const std::pair<const char*, bool> cases[] = {{"de", true},  {"en_IE.UTF-8", true}, {"fr_CA", false},
                                                  {"en", false}, {"zh_TW", false},      {"", false}};
    for (const auto& [locale, isGdpr] : cases) {
        Machine.Locale = locale;
        Restart();
        Start();
        EXPECT_EQ(Consent::IsGdprRegion(), isGdpr) << locale;
    }
    // The locale is still the empty one of the last case, which gives false by itself, so a true
    // here comes from the setting.
    RestartWithSettings(R"({"VexleyMediationSdk": {"consentGeography": "Gdpr"}})");
    Start();
    EXPECT_TRUE(Consent::IsGdprRegion());
}

TEST_F(Ads, TheConsentFormInsistsOnAnAnswerAndKeepsIt) {
    Manager().ForceLocationEU_Test = true;
    StartAndSettle();
    // A tap beside the form must not dismiss it, or the button pressed next would be gone.
    Tap({20, 20});
    ASSERT_TRUE(TapButton("ConsentYes"));
    EXPECT_EQ(Preferences::Get("ad_consent"), "granted");

    // Two requests in a row must open one form: after a single answer no button may be left.
    Consent::ShowForm();
    Consent::ShowForm();
    RunSeconds(1);
    ASSERT_TRUE(TapButton("ConsentNo"));
    EXPECT_THAT(ReachableButtons(), IsEmpty());
    Restart();
    EXPECT_EQ(Preferences::Get("ad_consent"), "denied");
}

} // namespace
} // namespace Pellbrook
