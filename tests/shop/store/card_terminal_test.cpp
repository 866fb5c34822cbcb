/*
 * Plays the card payment at the shop counter by pressing the terminal's keys and watching its
 * labels, its colours and the result of its game. StartPaying runs the card game for a price and
 * returns once the key hint is up; from then on Tap turns a key's place into a screen point. Typed
 * digits are judged one at a time, and Enter counts when the full total stands on the display.
 * Results gather in Ended in the order in which they come.
 */
#include "day/screens/ui_tutorial_controller_v2.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "shop/store/creditcard/credit_card_system.h"
#include "shop_counter_fixture.h"

namespace Pellbrook::ConvenienceStore {
namespace {

using namespace CreditCard;
using ::testing::ElementsAre;

struct CardTerminalTest : ShopCounterTest {
    Ref<CreditCardSystem> System() const { return Terminal.System; }
    std::string Paid() const { return System()->_paid._value->GetText(); }
    Color PaidColor() const { return System()->_paid._value->Tint(); }

    std::vector<char> KeyDigits() const {
        std::vector<char> digits;
        for (const Ref<PushNumber>& key : System()->_pushNumbers) {
            digits.push_back(key->Num);
        }
        return digits;
    }

    // Gives the first key with that digit. A total such as 11 has two of them, and a digit that
    // the keypad lacks gives an empty reference.
    Ref<PushNumber> KeyOf(char digit) const {
        for (const Ref<PushNumber>& key : System()->_pushNumbers) {
            if (key->Num == digit) {
                return key;
            }
        }
        return {};
    }

    // A frame runs after each event, so the press and the lift are seen separately. The point is
    // taken anew each time, as it depends on where the camera stands.
    void Tap(ObjectRef key) {
        const Vec2 point = ScreenPointOf(key->Position());
        Pointer::Push({Touch::Kind::Down, point});
        RunFrames();
        Pointer::Push({Touch::Kind::Up, point});
        RunFrames();
    }

    /// Starts the card game and waits until the camera has reached the terminal.
    void StartPaying(int price) {
        // Subscribed before the run, so that a result cannot slip by unheard.
        CardGame->OnGameEnd.Subscribe(Shop, [this](bool won) { Ended.push_back(won); });
        CardGame->Run(Visit(price, {}));
        // A failed assertion leaves this helper but not the test that called it.
        ASSERT_TRUE(WaitFor([&] { return Terminal.KeyHint.Controller->Object()->IsActive(); }, 3));
        RunFrames();
    }

    std::vector<bool> Ended;
};

TEST_F(CardTerminalTest, TheKeypadHoldsTheTotalsDigitsAndEveryOtherDigitOnOneKeyAtMost) {
    // The totals cover distinct digits, a repeated digit, a lone zero and eight equal digits,
    // which need eight keys of their own.
    for (const int total : {105, 12, 11, 0, 99999999}) {
        SCOPED_TRACE(total);
        System()->Init(total);
        std::vector<char> others = KeyDigits();
        EXPECT_EQ(others.size(), ConvenienceStoreData::TerminalKeyCount);
        const std::string own = std::to_string(total);
        for (const char digit : own) {
            const auto found = std::ranges::find(others, digit);
            ASSERT_NE(found, others.end());
            // Takes away one key for each digit of the total, so 11 needs two keys with a 1. What
            // is left must hold neither a repeated digit nor one of the total's.
            others.erase(found);
        }
        std::ranges::sort(others);
        EXPECT_EQ(std::ranges::adjacent_find(others), others.end());
        EXPECT_EQ(std::ranges::find_first_of(others, own), others.end());
    }
}

TEST_F(CardTerminalTest, ATypedDigitIsJudgedShownAndTakenBackWhenWrong) {
    StartPaying(105);
    EXPECT_EQ(Paid(), "$0");
    struct Step {
        char Digit;
        std::string ShownAtOnce;
        std::string ShownAfter;
    };
    // The wrong 9 is first shown after the 1 and gone again 0.8 seconds later, which leaves the
    // right prefix standing. The next digit goes on from there.
    const Step steps[] = {
        {'1', "$1", "$1"},
        {'9', "$19", "$1"},
        {'0', "$10", "$10"},
        {'5', "$105", "$105"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Digit);
        Tap(KeyOf(step.Digit)->Object());
        EXPECT_EQ(Paid(), step.ShownAtOnce);
        RunSeconds(0.8f);
        EXPECT_EQ(Paid(), step.ShownAfter);
    }
    EXPECT_EQ(PaidColor(), System()->_paid._successColor);

    // Only Enter is live now.
    Tap(KeyOf('1')->Object());
    EXPECT_EQ(Paid(), "$105");
    EXPECT_FALSE(System()->IsSuccess());
    Tap(System()->_pushEnter->Object());
    EXPECT_TRUE(System()->IsSuccess());
    ASSERT_TRUE(WaitFor([&] { return !Ended.empty(); }, 3));
    EXPECT_THAT(Ended, ElementsAre(true));
    EXPECT_FALSE(System()->_paid._value->Object()->IsActive());
    EXPECT_TRUE(System()->_success.Text->Object()->IsActive());
    EXPECT_EQ(System()->_pushEnter->_btn->GetMaterial(), System()->_pushEnter->_success);
    EXPECT_FALSE(System()->Object()->IsActive()) << "the terminal is put away when its game ends";
}

TEST_F(CardTerminalTest, PressesWhileADigitIsJudgedAndEnterBeforeTheTotalAreIgnored) {
    StartPaying(50);
    // Nothing has been typed yet, so Enter must have no effect.
    Tap(System()->_pushEnter->Object());
    EXPECT_FALSE(System()->IsSuccess());

    Tap(KeyOf('5')->Object());
    EXPECT_EQ(Paid(), "$5") << "slot 0 is replaced, not appended to";
    const float restingY = KeyOf('0')->StartPos.y;
    // Comes while the 5 is still being judged. Although 0 is the right next digit, it is dropped
    // and not queued; the same press counts after the wait.
    Tap(KeyOf('0')->Object());
    RunFrames(3);
    EXPECT_EQ(Paid(), "$5");
    EXPECT_FLOAT_EQ(KeyOf('0')->Object()->LocalPosition().y, restingY) << "a key that is not heard does not sink";
    RunSeconds(0.6f);
    Tap(KeyOf('0')->Object());
    EXPECT_EQ(Paid(), "$50");
}

TEST_F(CardTerminalTest, ATotalOfNothingMakesEnterLiveAtOnce) {
    // The display already reads $0, which is the total, so no digit is expected and a press on 0
    // changes nothing.
    StartPaying(0);
    EXPECT_EQ(System()->_total._value->GetText(), "$0");
    Tap(KeyOf('0')->Object());
    EXPECT_EQ(Paid(), "$0");
    Tap(System()->_pushEnter->Object());
    EXPECT_TRUE(System()->IsSuccess());
}

TEST_F(CardTerminalTest, TheSuccessTextOfTheTableBreaksAtItsFirstSpaceOnly) {
    // The key is found in the text table, so the label shows the table's words and not the text
    // handed to Init.
    SuccessText text{.Key = "STORE_CARD_DONE", .Text = System()->_success.Text};
    text.Init("unused");
    EXPECT_EQ(text.Text->GetText(), "Payment\napproved");
}

} // namespace
} // namespace Pellbrook::ConvenienceStore
