/*
 * Tests a button that shows a rewarded ad and reports whether the reward was earned. Build sets up
 * one button whose condition is read from Accepts at the click and whose outcomes collect in
 * Reports. The tests cover ads that are ready, that fail to display or that arrive late, and a
 * wait that is cancelled or loses its button.
 */
#include "content/screens/widgets.h"
#include "day/screens/screens_test.h"

namespace Pellbrook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class RewardButtonTest : public ScreensTest {
protected:
    void Build() {
        const UiBuilder screen = OverlayCanvas(SceneObject::Create("Screen"));
        Offer = Content::RewardButton(Content::GlossyButton(screen.Child("Offer").Place({0, 0}, {500, 200})));
        Offer->Setup("first", [this] { return Accepts; }, [this](bool isEarned) { Reports.push_back(isEarned); });
        RunFrames();
    }

    Ref<UIRewardButton> Offer;
    bool Accepts = true;
    std::vector<bool> Reports;
};

TEST_F(RewardButtonTest, ReportsEachAdAndStaysOffAfterAReward) {
    StartScreens();
    Build();
    // A later Setup must change nothing. If it did, its condition would refuse every ad, and the
    // event would not name "first".
    Offer->Setup("second", [] { return false; }, {});

    Accepts = false;
    TapButton("Offer");
    EXPECT_FALSE(IsAdShowing());

    Accepts = true;
    TapButton("Offer");
    EXPECT_FALSE(Offer->_loading->IsActive());
    SkipAd();
    EXPECT_THAT(Reports, ElementsAre(false));
    EXPECT_THAT(TakeEvents(), Contains(HasSubstr("first")));

    RunSeconds(1);
    ASSERT_TRUE(TapButton("Offer"));
    WatchAd();
    EXPECT_THAT(Reports, ElementsAre(false, true));
    // After an earned reward the button stays off until CancelIfNeed turns it on again; after the
    // skipped ad it could be tapped again without that.
    EXPECT_FALSE(Offer->Interactive());
    Offer->CancelIfNeed();
    EXPECT_TRUE(Offer->Interactive());
}

TEST_F(RewardButtonTest, AnAdThatFailsToDisplayEarnsNothing) {
    StartScreens();
    Build();
    Network().FailsToDisplay = true;
    TapButton("Offer");
    RunSeconds(1);
    EXPECT_THAT(Reports, ElementsAre(false));
    EXPECT_TRUE(Offer->Interactive());
    Logged.TakeWarnings();
}

TEST_F(RewardButtonTest, WaitsForAnAdWhateverWasCancelledBeforeTheClick) {
    StartWithoutAds();
    Build();
    // A cancel with no wait under way must not carry over and end the wait that the next click
    // starts.
    Offer->CancelIfNeed();
    TapButton("Offer");
    RunSeconds(1);
    EXPECT_TRUE(Offer->IsLoading());
    EXPECT_TRUE(Offer->_loading->IsActive());
    EXPECT_FALSE(Offer->Interactive());

    AdArrives();
    WatchAd();
    EXPECT_THAT(Reports, ElementsAre(true));
    EXPECT_FALSE(Offer->_loading->IsActive());
}

TEST_F(RewardButtonTest, ACancelledWaitShowsNoAd) {
    StartWithoutAds();
    Build();
    TapButton("Offer");
    Offer->CancelIfNeed();
    AdArrives();
    EXPECT_FALSE(IsAdShowing());
    EXPECT_FALSE(Offer->IsLoading());
    EXPECT_TRUE(Offer->Interactive());
    // A cancelled wait gives no report at all, whereas an ad that was skipped or failed reports
    // false.
    EXPECT_THAT(Reports, IsEmpty());
}

TEST_F(RewardButtonTest, AButtonDestroyedWhileItWaitsShowsNoAd) {
    StartWithoutAds();
    Build();
    TapButton("Offer");
    // The wait must end with its button, or the ad that arrives later would show and report for an
    // object that is gone.
    Offer->Object()->Destroy();
    AdArrives();
    EXPECT_FALSE(IsAdShowing());
    EXPECT_THAT(Reports, IsEmpty());
}

} // namespace
} // namespace Pellbrook
