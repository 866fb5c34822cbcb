/*
 * Plays the payment and change games with touches on the screen, as a player would, and checks
 * what the till makes of them. In a payment, bills go from the stack into the pocket of their kind
 * and the display falls from the price. For change, bills go from the pockets onto the mat and
 * Adder rises until it meets Amount. Both games report their end into Ended, which the tests wait
 * for, along with the display, the hints and the places where bills come to rest.
 */
#include "engine/ui/text.h"
#include "shop/store/money_drag_tutorial.h"
#include "shop/store/pos/change_conuter.h"
#include "shop/store/pos/pos_display.h"
#include "shop/store/pos/target_seacher.h"
#include "shop_counter_fixture.h"

namespace Pellbrook::ConvenienceStore {
namespace {

using namespace Pos;
using enum MoneyKind;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

struct TillTest : ShopCounterTest {
    Ref<PosDisplay> Display() const { return Till.System->_view._display; }
    std::string Shown() const { return Display()->_text->GetText(); }
    bool ShowsChange() const { return Display()->_change->Object()->IsActive(); }
    Ref<ChangeConuter> Counter() const { return Till.System->_view._changeConuter; }

    /// Plays the payment game with that visit, putting each bill into its pocket, and gives what the display showed
    /// after each one.
    std::vector<std::string> PayAway(const std::shared_ptr<ConvenienceStoreData>& visit) {
        // Subscribed before Run, so that even an immediate end is recorded.
        Games.Payment->OnGameEnd.Subscribe(Shop, [this](bool won) { Ended.push_back(won); });
        Games.Payment->Run(visit);
        std::vector<std::string> shown;
        // Waits for the next bill or for the end of the game. The second check of Ended stops the
        // loop once the game is over, and a wait that runs out stops it too, which then shows as a
        // list that is too short.
        while (WaitFor([&] { return TouchableBill() || !Ended.empty(); }, 6) && Ended.empty()) {
            const Ref<Money> bill = TouchableBill();
            Drag(ScreenPointOf(bill->Object()->Position()), PocketPoint(bill->Kind()));
            // The pocket swallows the bill, so the reference may already be empty when it is
            // checked.
            EXPECT_TRUE(WaitFor([&] { return !bill || bill->Object()->IsBeingDestroyed(); }, 1));
            // Gives the display time to finish counting, so that the text read is not one from
            // halfway.
            RunSeconds(0.3f);
            shown.push_back(Shown());
        }
        return shown;
    }

    /// Takes a bill from a pocket and drops it on the mat; ends when the pocket lets go.
    void Give(MoneyKind kind) {
        Drag(PocketPoint(kind), MatPoint());
        // A failed ASSERT leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(WaitFor([&] { return !Pocket(kind)->IsControlled(); }, 1));
    }

    void StartChange(int price, std::array<int, 5> bills) {
        Games.Change->OnGameEnd.Subscribe(Shop, [this](bool won) { Ended.push_back(won); });
        // The bills are counts of ones, fives, tens, twenties and fifties, so {0, 0, 0, 1, 0} is a
        // single twenty.
        Games.Change->Run(Visit(price, bills));
        // The game takes hold of the till only some time after Run. Touches sent before that would
        // come too early.
        ASSERT_TRUE(WaitFor([&] { return Till.System->PosController() != nullptr; }, 4));
        RunSeconds(0.1f);
    }

    bool IsHinted(MoneyKind kind) const {
        // A figure can be active while the hint as a whole is hidden, so both are checked. The
        // kind is used as the index, which ties the order of the figures to that of MoneyKind.
        return Till.ChangeHint->IsShow() &&
               Till.ChangeHint->_figures.at(static_cast<std::size_t>(kind))->IsActiveInHierarchy();
    }

    // One entry per finished game, true for a win. A test that plays two games must clear it in
    // between.
    std::vector<bool> Ended;
};

struct PaymentCase {
    int Price;
    std::array<int, 5> Bills;
    // What the display shows after each bill, smallest bill first, as that is the order in which
    // they are handed over.
    std::vector<std::string> Shown;
    bool EndsInChange;
};

// The fixture is already a test class, so only the parameter interface is added; TestWithParam
// would bring in a second test base.
struct TillPaymentTest : TillTest, ::testing::WithParamInterface<PaymentCase> {};

TEST_P(TillPaymentTest, EachBillGoesIntoItsPocketAndTheDisplayShowsWhatIsLeftOrTheChange) {
    const PaymentCase& c = GetParam();
    EXPECT_THAT(PayAway(Visit(c.Price, c.Bills)), ElementsAreArray(c.Shown));
    EXPECT_EQ(ShowsChange(), c.EndsInChange);
    ASSERT_TRUE(WaitFor([&] { return !Ended.empty(); }, 1));
    EXPECT_THAT(Ended, ElementsAre(true));
    EXPECT_FALSE(Till.System->IsComplete()) << "the finished mode is forgotten";
    EXPECT_FALSE(Blocker->IsActive());
    EXPECT_FALSE(Scanner->IsActive());
}

// For 12 paid with a five and a ten, the display goes to 7 and then, as 7 - 10 = -3, shows $3 of
// change. In the last case $20 stays open and the game still ends as won: it ends when the bills
// are used up, and does not check that they cover the price.
INSTANTIATE_TEST_SUITE_P(Visits, TillPaymentTest,
                         ::testing::Values(PaymentCase{12, {0, 0, 0, 1, 0}, {"$8"}, true},
                                           PaymentCase{12, {2, 0, 1, 0, 0}, {"$11", "$10", "$0"}, false},
                                           PaymentCase{12, {0, 1, 1, 0, 0}, {"$7", "$3"}, true},
                                           // Passed before the last bill: the change is all that is beyond the price.
                                           PaymentCase{5, {0, 0, 1, 1, 0}, {"$5", "$25"}, true},
                                           PaymentCase{30, {0, 0, 1, 0, 0}, {"$20"}, false}));

TEST_F(TillTest, ABillDroppedOverAnotherPocketFliesBackAndCanBeTakenAgainOnItsWay) {
    Games.Payment->Run(Visit(12, {0, 0, 1, 0, 0}));
    ASSERT_TRUE(WaitFor([&] { return bool(TouchableBill()); }, 6));
    const Ref<Money> bill = TouchableBill();
    const Vec3 stacked = bill->Object()->Position();
    EXPECT_TRUE(Till.PayHint->IsShow());
    EXPECT_TRUE(Pocket(Dollar10)->_frame->IsActive());

    Drag(ScreenPointOf(stacked), PocketPoint(Dollar5));
    // The searcher keeps the pocket under the bill as its target even when the kind is wrong;
    // IsCollect alone tells whether the pocket takes it.
    EXPECT_FALSE(bill->Searcher()->IsCollect);
    EXPECT_EQ(bill->Searcher()->TargetPos, Pocket(Dollar5)->_moneyPoint->Position());
    RunSeconds(0.15f);
    const Vec3 onTheWay = bill->Object()->Position();
    // After 0.15 seconds the bill has left its place, and must still be in flight for the next
    // touch to catch it there.
    EXPECT_GT(glm::distance(onTheWay, stacked), 0.01f);

    // Taken out of the air, it follows the finger and not its flight.
    Pointer::Push({Touch::Kind::Down, ScreenPointOf(onTheWay)});
    RunFrames();
    Pointer::Push({Touch::Kind::Move, PocketPoint(Dollar1)});
    // Long enough for the flight to have ended. If it had not been stopped, the bill would be back
    // on the stack and not under the finger.
    RunSeconds(0.6f);
    const Vec3 overDollar1 = bill->Object()->Position() - Pocket(Dollar1)->_moneyPoint->Position();
    // Only x and z are compared, since a held bill may float above the pocket.
    EXPECT_LT(glm::length(Vec2(overDollar1.x, overDollar1.z)), 0.1f);
    Pointer::Push({Touch::Kind::Up, PocketPoint(Dollar1)});
    RunSeconds(0.6f);
    // It returns to its first place on the stack, not to the point in the air where it was caught.
    EXPECT_LT(glm::distance(bill->Object()->Position(), stacked), 0.001f);
    EXPECT_EQ(Shown(), "$12");

    Drag(ScreenPointOf(stacked), PocketPoint(Dollar10));
    EXPECT_TRUE(bill->Searcher()->IsCollect);
    RunSeconds(0.7f);
    EXPECT_EQ(Shown(), "$2");
}

TEST_F(TillTest, TheChangeHintNamesTheLargestBillThatFitsAndABillTooLargeRestsAtItsPocket) {
    StartChange(13, {0, 0, 0, 1, 0});
    EXPECT_EQ(Shown(), "$7");
    EXPECT_TRUE(ShowsChange());
    EXPECT_TRUE(IsHinted(Dollar5));

    Give(Dollar1);
    EXPECT_EQ(Counter()->Adder, 1);
    RunSeconds(0.3f);
    EXPECT_EQ(Shown(), "$6");
    // With 1 of 7 laid, 6 are due, so the five is still the largest that fits.
    EXPECT_TRUE(IsHinted(Dollar5));

    Give(Dollar10);
    // 1 + 10 would pass 7, so the ten is refused and Adder stays as it was.
    EXPECT_EQ(Counter()->Adder, 1);
    // Fetched after the drop, because the pocket still refers to its last bill until it makes a
    // new one.
    const Ref<Money> refused = Pocket(Dollar10)->MovableMoney;
    RunSeconds(0.6f);
    EXPECT_LT(glm::distance(refused->Object()->Position(), Pocket(Dollar10)->_moneyPoint->Position()), 0.001f);
    EXPECT_FALSE(refused->Mover()->CanTouch());

    Give(Dollar5);
    // 1 + 5 = 6 is one short, so the game must go on; the next one makes exactly 7. PutCount is 3
    // because the refused ten was not counted.
    EXPECT_TRUE(Ended.empty());
    Give(Dollar1);
    EXPECT_EQ(Counter()->Adder, 7);
    EXPECT_EQ(Counter()->PutCount, 3);
    ASSERT_TRUE(WaitFor([&] { return !Ended.empty(); }, 5));
    EXPECT_THAT(Ended, ElementsAre(true));
    EXPECT_FALSE(refused->Object()->IsActiveInHierarchy()) << "the customer has taken the change";
    EXPECT_FALSE(Till.ChangeHint->IsShow());
}

TEST_F(TillTest, TheLaidChangeFansOutWhileEachBillKeepsItsPlaceOnTheCounter) {
    StartChange(13, {0, 0, 0, 1, 0});
    Give(Dollar5);
    Give(Dollar1);
    RunSeconds(0.5f);
    std::vector<ObjectRef> laid;
    for (const ObjectRef& bill : Counter()->Self()->Children()) {
        // The counter may have children that are not bills, so only those with Money are
        // collected.
        if (bill->Get<Money>()) {
            laid.push_back(bill);
        }
    }
    ASSERT_EQ(laid.size(), 2U);
    for (int index = 0; index < 2; ++index) {
        EXPECT_LT(glm::distance(laid.at(index)->LocalPosition(), Counter()->PlaceOf(index)), 0.001f);
    }
    // The fan moves the Face child and leaves the bill itself in place, so the two are measured
    // separately.
    const auto face = [&](int index) { return laid.at(static_cast<std::size_t>(index))->Find("Face")->Position(); };
    const float bills = glm::distance(laid.at(0)->Position(), laid.at(1)->Position());
    EXPECT_GT(glm::distance(face(0), face(1)), bills * 5) << "far enough apart for both values to show";
    EXPECT_LT(glm::distance((face(0) + face(1)) * 0.5f, Till.System->_view._changeArea->Object()->Position()), 0.05f)
        << "the fan is centred on the mat";
}

TEST_F(TillTest, AChangeBillThatMissedCannotBeUsedAgain) {
    StartChange(18, {0, 0, 0, 1, 0});
    // The bill is dropped over another pocket and not on the mat, so it misses.
    Drag(PocketPoint(Dollar1), PocketPoint(Dollar50));
    // Held on to here because the next bill drawn replaces MovableMoney.
    const Ref<Money> missed = Pocket(Dollar1)->MovableMoney;
    ASSERT_TRUE(WaitFor([&] { return !Pocket(Dollar1)->IsControlled(); }, 1));
    RunSeconds(0.6f);
    EXPECT_FALSE(missed->Mover()->CanTouch());

    // Pressing where it rests takes a new bill out of the pocket instead, and it is counted once.
    Give(Dollar1);
    EXPECT_NE(Pocket(Dollar1)->MovableMoney, missed);
    EXPECT_EQ(Counter()->Adder, 1);
    Give(Dollar1);
    ASSERT_TRUE(WaitFor([&] { return !Ended.empty(); }, 5));
    // Two dollars are due and two bills were laid. Had the missed one counted, the game would have
    // ended a bill earlier.
    EXPECT_EQ(Counter()->Adder, 2);
}

TEST_F(TillTest, ATapOnAPocketLeavesNoBillInTheAir) {
    StartChange(13, {0, 0, 0, 1, 0});
    Pointer::Push({Touch::Kind::Down, PocketPoint(Dollar5)});
    // No frame runs between press and lift. The pocket still makes a bill, and has to let go of it
    // and bring it home.
    Pointer::Lift();
    RunFrames(2);
    const Ref<Money> tapped = Pocket(Dollar5)->MovableMoney;
    ASSERT_TRUE(tapped);
    EXPECT_FALSE(Pocket(Dollar5)->IsControlled());
    RunSeconds(0.6f);
    EXPECT_LT(glm::distance(tapped->Object()->Position(), Pocket(Dollar5)->_moneyPoint->Position()), 0.001f);

    Give(Dollar5);
    // Only the second five is counted; the tapped one stays out of the sum.
    EXPECT_EQ(Counter()->Adder, 5);
}

TEST_F(TillTest, AFinishedPaymentIsForgottenSoTheChangeMustBePlayed) {
    PayAway(Visit(12, {0, 0, 0, 1, 0}));
    ASSERT_THAT(Ended, ElementsAre(true));
    // The change game reports into the same list, so the win from the payment has to go first.
    Ended.clear();
    // While the camera comes back to the till the change game already watches the till.
    Cam->SetCounterCam({});
    RunSeconds(1.3f);
    StartChange(12, {0, 0, 0, 1, 0});
    // Nobody lays a bill for three seconds. If the till still held the finished payment as
    // complete, the change game would end by itself in this time. 20 - 12 = 8 stays due.
    RunSeconds(3);
    EXPECT_TRUE(Ended.empty());
    EXPECT_EQ(Counter()->Amount, 8);
}

struct TillNothingDueTest : TillTest, ::testing::WithParamInterface<int> {};

TEST_P(TillNothingDueTest, ChangeOfNothingOrLessIsTakenAtOnce) {
    // With a ten paid, the prices 10 and 15 leave a change of 0 and of -5. Both show $0 and end
    // without a single bill laid.
    StartChange(GetParam(), {0, 0, 1, 0, 0});
    EXPECT_EQ(Shown(), "$0");
    ASSERT_TRUE(WaitFor([&] { return !Ended.empty(); }, 6));
    EXPECT_EQ(Counter()->PutCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Prices, TillNothingDueTest, ::testing::Values(10, 15));

} // namespace
} // namespace Pellbrook::ConvenienceStore
