/*
 * Tests the result screen, where a reward is either claimed as it is or multiplied by a swinging
 * needle in return for an ad. Show starts the screen and keeps its task, Multiply stops the needle
 * and works out the factor, and CoinsPaid lets the payment finish and gives the balance. Most
 * tests run these three in that order and slip extra taps in between, since a showing must pay
 * exactly once.
 */
#include "core/save/player_data.h"
#include "day/screens/screens_test.h"
#include "day/screens/ui_acquired.h"
#include "day/screens/ui_complete_common_gauge.h"
#include "day/screens/ui_reward_button.h"
#include "engine/ui/image.h"

#include <limits>

namespace Pellbrook {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

constexpr int MostCoins = std::numeric_limits<int>::max();

class ResultScreenTest : public ScreensTest {
protected:
    // The claim cannot be tapped yet at 2.4 seconds, so a test that needs both buttons must run
    // past that.
    static constexpr float UntilBothButtons = 3.1f;
    static constexpr float PayingTime = 3;

    void Show(int amount, float seconds = UntilBothButtons) {
        Result = UIManager::UICompleteCommonController();
        Showing = Result->ShowAsync("Title", amount);
        RunSeconds(seconds);
    }

    // Euler angles may come as 0 to 360, while the gauge's bands lie around zero. The remainder
    // turns 331 into -29, for example.
    float NeedleAngle() const { return std::remainder(Result->_rewardGauge->_rotation->Euler().z, 360.0f); }

    /// Gives the factor at which the needle has stopped.
    int Multiply() {
        EXPECT_TRUE(TapButton("ResultMultiply"));
        return UICompleteCommonGauge::FactorAt(NeedleAngle());
    }

    /// The balance when the screen has closed.
    int CoinsPaid() {
        RunSeconds(PayingTime);
        EXPECT_TRUE(Showing.HasSucceeded());
        EXPECT_FALSE(Result->Object()->IsActive());
        return PlayerData::Data().CoinCount;
    }

    Ref<UICompleteCommonController> Result;
    Task<> Showing;
};

TEST(MultiplierGaugeTest, EachBandIncludesItsLeftEdge) {
    // An angle right on an edge belongs to the band below it: 28.9 gives 3, 10.5 gives 4, -10.5
    // gives 3 and -28.9 gives 2. The two sides are therefore no mirror images, as 10.5 pays 4 and
    // -10.5 pays 3.
    const std::pair<float, int> cases[]{{40, 2}, {29, 2},     {28.9f, 3}, {10.6f, 3},  {10.5f, 4},
                                        {0, 4},  {-10.5f, 3}, {-28, 3},   {-28.9f, 2}, {-40, 2}};
    for (const auto& [angle, factor] : cases) {
        EXPECT_EQ(UICompleteCommonGauge::FactorAt(angle), factor) << angle;
    }
}

TEST_F(ResultScreenTest, AClaimPaysOnceWhateverIsTappedAfterIt) {
    StartScreens();
    PlayerData::Data().CoinCount = 50;
    Show(240, 2.4f);
    EXPECT_FALSE(TapButton("ResultClaim"));
    RunSeconds(MotionTime);
    EXPECT_EQ(Result->_coinText->GetText(), "50");

    // Only the first of these taps may count: 50 + 240 = 290, with one event and no ad.
    TapButton("ResultClaim");
    TapButton("ResultClaim");
    TapButton("ResultMultiply");
    EXPECT_FALSE(IsAdShowing());
    EXPECT_EQ(CoinsPaid(), 290);
    EXPECT_EQ(Result->_coinText->GetText(), "290");
    EXPECT_THAT(TakeEvents(), Contains(AllOf(HasSubstr("240"), HasSubstr("default"))).Times(1));
}

TEST_F(ResultScreenTest, AWatchedAdPaysWhatTheButtonShowedAndNoClaimGetsBetween) {
    StartScreens();
    Show(100);
    const int factor = Multiply();
    RunSeconds(0.3f);
    EXPECT_EQ(Result->_rewardButtonText->GetText(), std::to_string(100 * factor));

    // Emitted directly, as the ad is up at this moment. If this claim counted, the plain 100 would
    // be paid as well as or instead of the multiplied sum.
    Result->_winButton->OnClick.Emit();
    WatchAd();
    TapButton("ResultClaim");
    EXPECT_EQ(CoinsPaid(), 100 * factor);
    EXPECT_THAT(TakeEvents(), Contains(HasSubstr("videoAd")).Times(1));
}

TEST_F(ResultScreenTest, ASkippedAdSetsTheNeedleGoingAgain) {
    StartScreens();
    Show(100);
    Multiply();
    EXPECT_FALSE(Result->_rewardGauge->IsSwinging());
    SkipAd();
    EXPECT_TRUE(Result->_rewardGauge->IsSwinging());
    TapButton("ResultClaim");
    EXPECT_EQ(CoinsPaid(), 100);
}

TEST_F(ResultScreenTest, AClaimEndsTheWaitForAnAd) {
    StartWithoutAds();
    Show(100);
    Multiply();
    TapButton("ResultClaim");
    // The claim came while the ad was still being waited for, so an ad that loads now must not be
    // shown.
    AdArrives();
    EXPECT_FALSE(IsAdShowing());
    EXPECT_EQ(CoinsPaid(), 100);
}

TEST_F(ResultScreenTest, EveryShowingWaitsForItsGaugeAndTheNeedleRestsBetweenThem) {
    StartScreens();
    for (const int total : {100, 200}) {
        Show(100, 0.5f);
        // Half a second in is too early for the gauge. The click must be dropped and not kept, so
        // no ad may show even once both buttons are there.
        Result->_winRewardButton->_button->OnClick.Emit();
        RunSeconds(UntilBothButtons);
        EXPECT_FALSE(IsAdShowing());
        TapButton("ResultClaim");
        EXPECT_EQ(CoinsPaid(), total);

        const float angle = NeedleAngle();
        RunSeconds(0.3f);
        EXPECT_EQ(NeedleAngle(), angle);
    }
}

TEST_F(ResultScreenTest, AHugeRewardStopsAtTheLargestBalance) {
    StartScreens();
    PlayerData::Data().CoinCount = 10;
    // The sum is too large even before it is multiplied: 10 + (MostCoins - 1) is 9 over the limit.
    // The factor, at least 2, makes the product overflow an int too.
    Show(MostCoins - 1);
    Multiply();
    WatchAd();
    EXPECT_EQ(CoinsPaid(), MostCoins);
    EXPECT_EQ(Result->_coinText->GetText(), std::to_string(MostCoins));
}

TEST_F(ResultScreenTest, TheCoinsBurstOutAndLandAtEveryPlay) {
    StartScreens();
    Show(100);
    const Ref<UIAcquired> coins = Result->_acquired;
    const Vec3 goal{900, 1800, 0};
    for (const Vec3& start : {Vec3(400, 300, 0), Vec3(700, 900, 0)}) {
        const Task<> flight = coins->PlayAsync(start, goal);
        RunSeconds(0.45f);
        for (const Ref<Image>& part : coins->_parts) {
            EXPECT_TRUE(part->IsLive());
            // The goal is about 1580 units from the first start and 920 from the second. Parts
            // within 450 are still near the start, and in the second round they cannot have stayed
            // where the first one ended.
            EXPECT_LT(glm::distance(part->Object()->Position(), start), 450);
        }
        RunSeconds(1.1f);
        EXPECT_TRUE(flight.HasSucceeded());
        for (const Ref<Image>& part : coins->_parts) {
            EXPECT_LT(glm::distance(part->Object()->Position(), goal), 1);
        }
    }
}

} // namespace
} // namespace Pellbrook
