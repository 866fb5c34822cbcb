/*
 * Tests the parts of the till one at a time on the shared counter fixture: the counter that adds
 * up the change, the display, the maker of bills and the choice of hint. The tests reach the parts
 * through the till's view and features and set their state directly, so no payment or change game
 * has to be played.
 */
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shop/store/pos/change_conuter.h"
#include "shop/store/pos/mode_change.h"
#include "shop/store/pos/money_creater.h"
#include "shop/store/pos/pos_display.h"
#include "shop_counter_fixture.h"

namespace Pellbrook::ConvenienceStore {
namespace {

using namespace Pos;
using enum MoneyKind;
using ::testing::ElementsAre;

using TillPartsTest = ShopCounterTest;

TEST_F(TillPartsTest, TheCounterTakesABillOnlyWhileTheChangeDueIsNotPassed) {
    struct Case {
        int Amount;
        int Adder;
        MoneyKind Kind;
        bool IsTaken;
    };
    // With 7 due and 5 laid, a one makes 6 and is taken, while a five would make 10 and is not.
    // Reaching 7 exactly is allowed. None and CreditCard are refused even with nothing laid.
    const Case cases[] = {
        {7, 5, Dollar1, true},  {7, 5, Dollar5, false}, {7, 6, Dollar1, true},
        {7, 7, Dollar1, false}, {7, 0, None, false},    {7, 0, CreditCard, false},
    };
    const Ref<ChangeConuter> counter = Till.System->_view._changeConuter;
    for (const Case& c : cases) {
        counter->Amount = c.Amount;
        counter->Adder = c.Adder;
        EXPECT_EQ(counter->CanPutMoney(c.Kind), c.IsTaken) << c.Adder << " " << EnumName(c.Kind);
    }
    counter->Adder = 6;
    counter->PutMoney(Dollar1);
    // PutMoney does not ask CanPutMoney: the card adds no value, so Adder stays at 7, yet it
    // counts as a piece put down. The check has to be made before the call.
    counter->PutMoney(CreditCard);
    EXPECT_EQ(counter->Adder, 7);
    EXPECT_EQ(counter->PutCount, 2);

    // The next place follows from PutCount, so setting it to 3 gives the fourth place without
    // laying three bills.
    counter->PutCount = 3;
    const Vec3 fourth = counter->GetPutPosition();
    EXPECT_FLOAT_EQ(fourth.y, 0.06f);
    EXPECT_FLOAT_EQ(fourth.z, 0.3f);
}

TEST_F(TillPartsTest, TheDisplayCountsToEachAmountAndNeverShowsLessThanNothing) {
    const Ref<PosDisplay> display = Till.System->_view._display;
    display->Init(12);
    EXPECT_EQ(display->_text->GetText(), "$12");
    display->SubtractMoney(Dollar5);
    // Amount changes at once, while the text takes up to 0.3 seconds to count down to it.
    EXPECT_EQ(display->Amount, 7);
    RunSeconds(0.1f);
    EXPECT_NE(display->_text->GetText(), "$7");
    RunSeconds(0.2f);
    EXPECT_EQ(display->_text->GetText(), "$7");

    display->SubtractMoney(Dollar10);
    // Init arrives while the text is still counting; if that count ran on, it would overwrite the
    // new amount.
    display->Init(3);
    RunSeconds(0.3f);
    EXPECT_EQ(display->_text->GetText(), "$3") << "a new amount stops the count";
    display->SubtractMoney(Dollar5);
    display->SubtractMoney(CreditCard);
    RunSeconds(0.3f);
    // 3 - 5 = -2, and the card takes off nothing. Amount keeps the negative value, only the text
    // stops at $0, and the change sign waits for SetChangeMode.
    EXPECT_EQ(display->Amount, -2);
    EXPECT_EQ(display->_text->GetText(), "$0");
    EXPECT_FALSE(display->_change->Object()->IsActive());
    display->SetChangeMode();
    EXPECT_TRUE(display->_change->Object()->IsActive());
    EXPECT_EQ(display->_displayColor->Tint(), display->_changeColor);
}

TEST_F(TillPartsTest, BillsAreMadeSmallestFirstAndUntouchable) {
    const Ref<MoneyCreater> creater = Till.System->_features.MoneyCreater();
    EXPECT_TRUE(creater->Create(CashierMoneyData{}).empty());
    CashierMoneyData payment;
    payment._dollar1 = 1;
    // A negative count makes no bills and takes nothing from the sum, which is 1 + 50 = 51.
    payment._dollar5 = -3;
    payment._dollar50 = 1;
    std::vector<MoneyKind> kinds;
    for (const Ref<Money>& bill : creater->Create(payment)) {
        kinds.push_back(bill->Kind());
        EXPECT_FALSE(bill->Mover()->CanTouch());
        EXPECT_TRUE(bill->Object()->IsActive());
    }
    EXPECT_THAT(kinds, ElementsAre(Dollar1, Dollar50));
    EXPECT_EQ(payment.Sum(), 51);
    EXPECT_FALSE(creater->Create(None));
}

TEST(TillChangeHintTest, NamesTheLargestBillThatFitsTheChangeStillDue) {
    // The figures run from 0 for the one to 4 for the fifty. A bill equal to the amount still
    // fits, so 20 gives 3 but 19 gives 2. Nothing due, or less, gives no figure.
    const std::pair<int, std::optional<int>> cases[] = {{50, 4}, {49, 3}, {20, 3}, {19, 2}, {10, 2}, {9, 1},
                                                        {5, 1},  {4, 0},  {1, 0},  {0, {}}, {-3, {}}};
    for (const auto& [due, figure] : cases) {
        EXPECT_EQ(ModeChange::HintFor(due), figure) << due;
    }
}

} // namespace
} // namespace Pellbrook::ConvenienceStore
