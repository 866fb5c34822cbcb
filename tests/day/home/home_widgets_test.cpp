/*
 * Checks two small home widgets frame by frame on a bare canvas, without a running game. The coin
 * counter reads the player's balance and upgrade levels, while the thumbnail compares its place
 * with that of a view.
 */
#include "core/save/player_data.h"
#include "day/home/ui_coin_updater.h"
#include "day/home/ui_skin_image.h"
#include "engine/assets/assets.h"
#include "engine/ui/ui_builder.h"
#include "support/engine_test.h"

namespace Pellbrook::Day {
namespace {

class HomeWidgetsTest : public EngineTest {
protected:
    UiBuilder Page = OverlayCanvas(SceneObject::Create("Page"));
};

TEST_F(HomeWidgetsTest, TheCoinCounterFollowsTheBalanceExceptWhileItCounts) {
    const Ref<Text> coins = Page.Child("Coins").Says("", {});
    const Ref<Text> income = Page.Child("Income").Says("", {});
    const auto counter = Page.Add<UICoinUpdater>({._coinPerSecText = income, ._coinText = coins});
    PlayerData::Data().CoinCount = 5300;
    RunFrames(2);
    EXPECT_EQ(coins->GetText(), "5300");
    EXPECT_FALSE(income->IsLive());

    // The balance drops before the count starts. Neither argument is 25, so the final "25" can
    // only come from the balance once the count is over.
    PlayerData::Data().CoinCount = 25;
    counter->PlayCoinText(5300, 20);
    RunSeconds(0.35f);
    // Anything from 1190 to 1490 passes, which is well clear of both 5300 and 25 and so proves a
    // count under way.
    EXPECT_NEAR(std::stoi(coins->GetText()), 1340, 150);
    RunSeconds(0.4f);
    EXPECT_EQ(coins->GetText(), "25");

    PlayerData::Data().UpgradeEquipmentLevel = 5;
    PlayerData::Data().UpgradeStaffLevel = 4;
    PlayerData::Data().UpgradeAttractingLevel = 3;
    RunFrames();
    EXPECT_TRUE(income->IsLive());
    EXPECT_EQ(income->GetText(), "72.07/sec");
}

TEST_F(HomeWidgetsTest, AThumbnailLoadsOnlyOnceItIsInView) {
    const SpritePtr picture = MakeSprite({8, 8}, [] { return Bitmap(Vec2i(8, 8)); });
    Assets::Register<Sprite>("Skins/Thumbnails/WomanLeavesOutfit", [picture] { return picture; });
    const UiBuilder view = Page.Child("View").Place({0, 0}, {400, 400});
    // The view reaches down to -200. At y -260 the thumbnail's top edge is at -210, just outside;
    // at -240 it is at -190, and 10 units are in view.
    const UiBuilder thumbnail = Page.Child("Thumbnail").Place({0, -260}, {100, 100}).Shows(nullptr);
    thumbnail.Add<UISkinImage>({._image = thumbnail})->Setup(Skin::SkinId::WomanLeavesOutfit, view);
    RunFrames(3);
    EXPECT_FALSE(thumbnail.Get<Image>()->GetSprite());

    thumbnail.Get<RectTransform>()->SetAnchoredPosition({0, -240});
    RunFrames();
    EXPECT_EQ(thumbnail.Get<Image>()->GetSprite(), picture);
}

} // namespace
} // namespace Pellbrook::Day
