/*
 * Puts the largest allowed amount on the change, prepaid and store tills in turn, and checks that
 * the text keeps its style's size. Starting a level ends the game before it, so each screen is
 * measured before the next level starts.
 */
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "shop/change/change_game_controller.h"
#include "shop/change/change_register.h"
#include "shop/prepaid/prepaid_game_controller.h"
#include "shop/prepaid/register.h"
#include "shop/store/cvs_game_controller.h"
#include "shop/store/pos/pos_display.h"
#include "support/game_test.h"

namespace Pellbrook::Playtest {
namespace {

using TillScreenTest = GameTest;

/// The records refuse amounts beyond what the tills' screens show at full size; each screen must show that much.
TEST_F(TillScreenTest, EachTillShowsTheLargestAmountThatItsRecordsAllowAtFullSize) {
    const auto showsAtFullSize = [](Ref<Text> screen, int dollars) {
        screen->SetText(fmt::format("${}", dollars));
        // The layout's size differs from the style's when the text had to be resized, so equality
        // means that the amount fits as it is.
        return screen->Layout().Size == screen->_style.Format.Size;
    };
    const auto change = StartLevel<Change::ChangeGameController>("Change6");
    EXPECT_TRUE(showsAtFullSize(change->_register->_amount, Prepaid::LargestTillAmount));

    const auto prepaid = StartLevel<Prepaid::PrepaidGameController>("Prepaid25");
    EXPECT_TRUE(showsAtFullSize(prepaid->_register->_amount, Prepaid::LargestTillAmount));

    using ConvenienceStore::Pos::PosDisplay;
    const auto store = StartLevel<ConvenienceStore::CVSGameController>("ShopScanGroceries");
    // The search takes in inactive objects, so the display need not be switched on yet.
    const Ref<PosDisplay> display = store->Object()->GetInChildren<PosDisplay>(Search::IncludeInactive);
    ASSERT_TRUE(display);
    EXPECT_TRUE(showsAtFullSize(display->_text, PosDisplay::LargestAmount));
}

} // namespace
} // namespace Pellbrook::Playtest
