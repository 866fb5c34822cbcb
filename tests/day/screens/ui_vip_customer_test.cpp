/*
 * Tests an offer that is accepted by watching an ad or declined after a delay, and whose answer
 * comes as a Task<bool>. Show creates the offer once and uses it again, so state left from an
 * earlier showing would be noticed.
 */
#include "day/screens/ui_vip_customer.h"

#include "day/screens/screens_test.h"

namespace Pellbrook {
namespace {

class VipOfferTest : public ScreensTest {
protected:
    static constexpr float UntilNoThanks = 2.1f;

    void Show(float seconds) {
        if (!Offer) {
            Offer = ObjectTemplate("Vip", Content::VipOfferScreen).Instantiate()->Get<UIVipCustomer>();
        }
        EXPECT_FALSE(Offer->Object()->IsActive());
        Answer = Offer->ShowAsync(2400);
        RunSeconds(seconds);
    }

    Ref<UIVipCustomer> Offer;
    Task<bool> Answer;
};

TEST_F(VipOfferTest, CanBeDeclinedOnlyAfterTheDelayAtEveryShowing) {
    StartScreens();
    for (int showing = 0; showing < 2; ++showing) {
        Show(1.9f);
        EXPECT_EQ(Offer->_coinText->GetText(), "+2400");
        EXPECT_FALSE(TapButton("VipNoThanks"));
        // This brings the time to 2.1 seconds, so the decline button appears between 1.9 and 2.1.
        RunSeconds(0.2f);
        EXPECT_TRUE(TapButton("VipNoThanks"));
        RunSeconds(MotionTime);
        EXPECT_FALSE(Answer.Result());
    }
}

TEST_F(VipOfferTest, ASkippedAdIsNoAnswerAndAWatchedOneOutranksADecline) {
    StartScreens();
    Show(UntilNoThanks);
    TapButton("VipAccept");
    SkipAd();
    RunSeconds(MotionTime);
    // A skipped ad leaves the question open, and the same showing can be accepted again.
    EXPECT_FALSE(Answer.IsDone());

    TapButton("VipAccept");
    // Emitted directly, as the ad is up. The reward earned afterwards must still make the answer
    // true.
    Offer->_noThanksButton->OnClick.Emit();
    WatchAd();
    RunSeconds(MotionTime);
    EXPECT_TRUE(Answer.Result());
}

TEST_F(VipOfferTest, DecliningEndsTheWaitForAnAd) {
    StartWithoutAds();
    Show(UntilNoThanks);
    TapButton("VipAccept");
    TapButton("VipNoThanks");
    // The decline has ended the wait, so the ad that loads now is not shown and the answer stays
    // false.
    AdArrives();
    EXPECT_FALSE(IsAdShowing());
    EXPECT_FALSE(Answer.Result());
}

} // namespace
} // namespace Pellbrook
