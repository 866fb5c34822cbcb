/*
 * Plays the real shop template, both the scanning of articles and the ordering and pouring of a
 * coffee. Open builds a visit record from JSON text, then wakes and begins the shop beside a level
 * that is merely there to keep the game running. Scanner drags and tablet clicks go straight to
 * the handlers, while pouring uses the pointer. The typed getters give null when another kind of
 * game is current, and tests use that to wait for the next game.
 */
#include "core/actors/emotion.h"
#include "core/level/level_catalogue.h"
#include "engine/input/pointer.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/line.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "shop/store/cvs_cam.h"
#include "shop/store/cvs_game_controller.h"
#include "shop/store/inner/drink_game.h"
#include "shop/store/inner/pre_drink_game.h"
#include "shop/store/inner/scan_barcode_game.h"
#include "shop/store/pos/pos_display.h"
#include "shop/store/scan/barcode.h"
#include "shop/store/scan/barcode_scanner.h"
#include "shop/store/scan/barcode_scanner_lazer.h"
#include "shop/store/scan/barcode_scanner_touch.h"
#include "shop/store/scan/item.h"
#include "shop/store/scan/item_drop.h"
#include "support/game_test.h"

namespace Pellbrook::ConvenienceStore {
namespace {

using Inner::GameState;
using ::testing::Each;
using ::testing::ElementsAre;

/// The shop's own template, played by hand through its rules' touch handlers and the pointer.
struct ShopLevelTest : Playtest::GameTest {
    // Takes the inside of a JSON object without its braces. The type and the prefab are put before
    // it, so the caller supplies only the fields of the visit.
    void Open(std::string_view ownFields) {
        Start({.Level = "Nozzle"});
        const std::string json = fmt::format(
            R"({{"Type": "ConvenienceStoreData", "LevelControllerPrefab": "Levels/ConvenienceStore", {}}})", ownFields);
        Shop = Instantiate("Levels/ConvenienceStore", {})->Get<CVSGameController>();
        // Goes through the same reader as the shipped records, so a field with a wrong name or
        // value would show up here.
        Shop->Wake(LevelCatalogue::Read(RecordValue::Parse(json, "Shop.json"), "Shop"), {});
        Shop->Begin();
    }

    void Wait(float seconds) { Game->Wait(seconds); }

    Ref<Inner::ScanBarcodeGame> Scanning() const { return Shop->CurrentGame().As<Inner::ScanBarcodeGame>(); }
    Ref<BarcodeScanner> Scanner() const { return Scanning()->_barcodeScanner; }
    Ref<BarcodeScannerTouch> Touch() const { return Scanner()->_touch; }

    /// The article that is being presented, once it may be read.
    Ref<Item> Presented() {
        // Expects and does not assert, because a function that returns a value cannot use the
        // asserting macros. After a timeout the search still runs and may give an empty reference.
        EXPECT_TRUE(Game->WaitUntil([this] { return Scanner()->CanScan; }));
        for (int index = 0; index < Scanning()->_scanArea->ChildCount(); ++index) {
            const Ref<Item> item = Scanning()->_scanArea->Child(index)->Get<Item>();
            // Articles that have been read may still lie in the scan area; their barcodes refuse a
            // second scan, so the search passes them by.
            if (item->BarCode()->CanScan()) {
                return item;
            }
        }
        return {};
    }

    /// A drag, as the touch area reports it, that brings the scanner's ray over that point of the world.
    void DragOver(Vec3 point) {
        const ObjectRef model = Touch()->ScannerTransform();
        // Worked out in the space of the scanner's parent, where its position is kept. The height
        // is left out below, since a drag moves the scanner along x and z alone.
        const Vec3 way = model->Parent()->ToLocal(point) - model->LocalPosition();
        Touch()->OnPointerDown({});
        for (int step = 1; step <= 10; ++step) {
            // A tenth of the way per step, turned from metres into the pixels that the handler
            // expects. A frame after each lets the ray sweep over the places in between, as it
            // would under a real finger.
            Touch()->OnDrag({.Delta = Vec2(way.x, way.z) * BarcodeScannerTouch::PixelsPerMetre / 10.0f});
            Game->Step();
        }
        Touch()->OnPointerUp({});
    }

    Ref<CVSGameController> Shop;
};

// A fragment without the number of articles, which each test adds. The customer pays a price of 14
// with a $20 bill.
constexpr std::string_view ScanVisit =
    R"("Mode": "ScanBarcode", "CustomerSkin": "Male02", "Price": 14, "PayMoney": {"Dollar20": 1})";

TEST_F(ShopLevelTest, EachArticleIsReadOnceAndTheLastShowsThePrice) {
    Open(fmt::format(R"({}, "ItemCount": 2)", ScanVisit));

    const Ref<Item> first = Presented();
    DragOver(first->BarCode()->Object()->Position());
    // Reading takes effect over some time: the model vanishes when the article is put away, so the
    // checks on the label and the flash come after this wait.
    EXPECT_TRUE(Game->WaitUntil([&] { return !first->_model->IsActive(); }, 4));
    EXPECT_FALSE(first->BarCode()->Object()->IsActiveInHierarchy()) << "its label goes into the bag with it";
    EXPECT_FALSE(first->BarCode()->CanScan()) << "a barcode that has been read is read no more";
    EXPECT_TRUE(first->BarCode()->_scanLine->IsEnabled());
    EXPECT_FALSE(first->BarCode()->_hit->IsEnabled()) << "the flash is over";

    // The first article's barcode is laid right under the scanner as the next article comes: it must not count.
    Wait(0.2f);
    const Ref<Item> second = Presented();
    ASSERT_NE(second, first);
    // Raised 0.3 above the second article, so that the ray meets the old barcode first. A second
    // later the scanner must still be waiting, and the second article must be in sight.
    first->Object()->SetPosition(second->Object()->Position() + Vec3(0, 0.3f, 0));
    DragOver(first->BarCode()->Object()->Position());
    Wait(1);
    EXPECT_TRUE(Scanner()->IsScanning());
    EXPECT_TRUE(second->_model->IsActive());

    // Moves the decoy far below the shop, so that it no longer stands in the way of the second
    // barcode.
    first->Object()->SetPosition({0, -50, 0});
    DragOver(second->BarCode()->Object()->Position());
    // After the last article the game is won and the shop asks for a stage break, with progress at
    // 2. By then the display holds the price and the scanner is put away.
    EXPECT_TRUE(Game->WaitUntil([this] { return Shop->IsProceedLevelInternallyRequested(); }, 6));
    EXPECT_EQ(Scanning()->_display->Amount, 14);
    EXPECT_FALSE(Scanner()->Object()->IsActive());
    EXPECT_TRUE(Scanning()->_blocker->IsActive());
    EXPECT_EQ(Shop->Progress.Value(), 2);
}

TEST_F(ShopLevelTest, TheCustomersApprovalShowsAboveTheBarcodeWhereverTheShopStands) {
    Open(fmt::format(R"({}, "ItemCount": 1)", ScanVisit));
    const Ref<Item> item = Presented();
    const Ref<Barcode> barcode = item->BarCode();
    DragOver(barcode->Object()->Position());
    // The scanner stops taking touches once the article has been read, which marks the moment when
    // the emote is due.
    EXPECT_TRUE(Game->WaitUntil([&] { return !Scanner()->CanTouch; }, 3));
    Wait(0.3f);

    const Vec2 onScreen(Shop->GetMainCamera()->WorldToScreen(barcode->Object()->Position()));
    const Vec2 emote(Scanning()->_emotion->Contents()->Object()->Position());
    // Allows 120 pixels around the intended shift, enough for the emote's own motion but not for
    // one that stays at a fixed place on the screen.
    EXPECT_LT(glm::distance(emote, onScreen + BarcodeScanner::EmoteShift), 120) << "the emote follows the barcode";
    // The emote is some 260 pixels across: its lower edge stays above the barcode and the next article on that spot.
    EXPECT_GT(emote.y - onScreen.y, 260) << "the emote leaves the barcode in sight";
}

TEST_F(ShopLevelTest, TheScannerMovesInItsBoxOnlyWhileItMayBeTouched) {
    Open(fmt::format(R"({}, "ItemCount": 1)", ScanVisit));
    Wait(0.5f);
    const ObjectRef model = Touch()->ScannerTransform();
    const Vec3 rest = model->LocalPosition();
    Touch()->OnPointerDown({});
    // The drag comes before an article is there to be read, so it must leave the scanner exactly
    // at rest.
    Touch()->OnDrag({.Delta = {-900, 300}});
    EXPECT_EQ(model->LocalPosition(), rest) << "nothing has come to the scan area yet";

    Presented();
    Touch()->OnPointerDown({});
    Game->Step();
    EXPECT_TRUE(Scanner()->_lazer->_lineRenderer->IsEnabled());
    // Each flick is far longer than the box is wide: to the left, along the other axis, and
    // diagonally back. All belong to one drag and start from where the last one was stopped, so
    // the limits must hold after each and the height must not change.
    for (const Vec2& flick : {Vec2(-5000, 0), Vec2(0, 5000), Vec2(9000, -9000)}) {
        Touch()->OnDrag({.Delta = flick});
        const Vec3 at = model->LocalPosition();
        EXPECT_GE(at.x, BarcodeScanner::MinXRange);
        EXPECT_LE(at.x, BarcodeScanner::MaxXRange);
        EXPECT_GE(at.z, BarcodeScanner::MinZRange);
        EXPECT_LE(at.z, BarcodeScanner::MaxZRange);
        EXPECT_FLOAT_EQ(at.y, rest.y);
    }
    Touch()->OnPointerUp({});
    Game->Step();
    EXPECT_FALSE(Scanner()->_lazer->_lineRenderer->IsEnabled());
}

TEST_F(ShopLevelTest, NoKindOfArticleComesAgainUntilEveryKindHasCome) {
    Open(fmt::format(R"({}, "ItemCount": 10)", ScanVisit));
    Wait(0.2f);
    const std::vector<Ref<Item>>& items = Scanning()->_itemDrop->Items;
    ASSERT_EQ(items.size(), 10U);
    // The first round is as long as the number of kinds. If one came twice within it, the set of
    // names would be smaller than that. The ten articles must be at least as many as the kinds for
    // the indexing to hold.
    const std::size_t kinds = Scanning()->_itemDrop->_itemPrefabs.size();
    std::set<std::string> firstRound;
    for (std::size_t index = 0; index < kinds; ++index) {
        firstRound.insert(items[index]->Object()->Name);
    }
    EXPECT_EQ(firstRound.size(), kinds);
}

constexpr std::string_view CoffeeVisit =
    R"("Mode": "Drink", "CustomerSkin": "Female06", "Price": 5, "DrinkKind": "CAPPUCINO", "DrinkSize": "M")";

struct CoffeeTest : ShopLevelTest {
    Ref<Inner::PreDrinkGame> Order() const { return Shop->CurrentGame().As<Inner::PreDrinkGame>(); }
    Ref<Inner::DrinkGame> Pour() const { return Shop->CurrentGame().As<Inner::DrinkGame>(); }

    // Emits the click on the button itself, past the pointer, so it arrives even while the panel
    // is moving. Whether it counts is then up to the game's own check.
    void Click(std::size_t button) const { Order()->_tabletButton[button]->Object()->Get<Button>()->OnClick.Emit(); }

    std::vector<bool> Glowing() const {
        std::vector<bool> glowing;
        for (const Ref<Image>& glow : Order()->_greenImage) {
            glowing.push_back(glow->IsEnabled());
        }
        return glowing;
    }

    // Leaves the finger down on return, so that a test can look at the pour while it runs. The
    // caller has to lift it.
    void Hold(float seconds) {
        Game->Down({540, 1400});
        Wait(seconds);
    }
};

TEST_F(CoffeeTest, AWrongPickDispleasesAndTheOrderGoesOn) {
    Open(CoffeeVisit);
    Wait(0.2f);
    // The glow marks the button that the customer wants: the third for a cappuccino, and later the
    // second for a medium cup.
    EXPECT_THAT(Glowing(), ElementsAre(false, false, true));
    EXPECT_EQ(Order()->_oderText->GetText(), "One Cappuccino, please!");
    EXPECT_EQ(Order()->_sizeOderText->GetText(), "M");

    // The first button is the americano, which is wrong. The right one clicked straight after does
    // not replace it: the first pick stands until it has been judged.
    Click(0);
    Click(2);
    EXPECT_EQ(Order()->PickedKind(), DrinkKind::AMERICANO) << "a second click is ignored";
    Wait(0.3f);
    EXPECT_TRUE(Order()->_emotion->_icon->GetSprite() != nullptr);
    // Comes while the buttons are still invalid, so it must not be taken as an answer to the
    // question about the size.
    Click(1);
    EXPECT_EQ(Order()->PickedSize(), DrinkSize::NONE) << "the size is not asked before the panel is in";

    EXPECT_TRUE(Game->WaitUntil([this] { return !Order()->IsButtonInvalid(); }, 4));
    EXPECT_EQ(Order()->_oderText->GetText(), "Medium, please.");
    EXPECT_THAT(Glowing(), ElementsAre(false, true, false));
    // The order moves on to the pour in spite of the wrong drink before, so a wrong pick costs the
    // customer's mood and not the game.
    Click(1);
    EXPECT_TRUE(Game->WaitUntil([this] { return Pour() != nullptr; }, 4));
}

TEST_F(CoffeeTest, AnOrderOfNoKindReadsAsEspressoAndNothingGlows) {
    // Both picks are NONE, for which no button fits. The drink text falls back to espresso, while
    // the size is shown by its bare name.
    Open(R"("Mode": "Drink", "CustomerSkin": "Female06", "Price": 5, "DrinkKind": "NONE", "DrinkSize": "NONE")");
    Wait(0.2f);
    EXPECT_THAT(Glowing(), Each(false));
    EXPECT_EQ(Order()->_oderText->GetText(), "One Espresso, please!");
    EXPECT_EQ(Order()->_sizeOderText->GetText(), "NONE");
}

TEST_F(CoffeeTest, ThePourPausesBelowTheMarkAndEndsOnARelease) {
    Open(CoffeeVisit);
    Wait(0.2f);
    Click(2);
    EXPECT_TRUE(Game->WaitUntil([this] { return !Order()->IsButtonInvalid(); }, 4));
    Click(1);
    ASSERT_TRUE(
        Game->WaitUntil([this] { return Pour() && Pour()->State.CurrentState.Value() == GameState::Kind::Play; }, 6));

    // The cup gains about 0.2 a second, so 2.3 seconds bring it to 0.46. That is still below the
    // mark, so the release only pauses the pour and the line keeps its own colour.
    Hold(2.3f);
    Game->Up();
    Wait(0.5f);
    const float paused = Pour()->CoffRatio();
    EXPECT_NEAR(paused, 0.46f, 0.02f);
    EXPECT_EQ(Pour()->_lineMeshRenderer->Overrides().FindColor(MaterialKeys::Tint), std::nullopt);

    // Half a second more adds about 0.1 and takes the level to some 0.56, past the mark. The line
    // changes its tint, and the next release ends the pour although the cup is not full.
    Hold(0.5f);
    EXPECT_EQ(Pour()->_lineMeshRenderer->Overrides().FindColor(MaterialKeys::Tint), Inner::DrinkGame::MarkAtEnough);
    Game->Up();
    Wait(0.2f);
    EXPECT_LT(Pour()->CoffRatio(), 1);
    EXPECT_TRUE(Game->WaitUntil([this] { return Shop->Progress.Value() == 3; }, 8));
    // The shop has moved on to the next game, so the pour is reached through the list and no
    // longer as the current game.
    EXPECT_EQ(Shop->_innerGames[1].As<Inner::DrinkGame>()->_display->Amount, 5);
}

TEST_F(CoffeeTest, HoldingOnFillsTheCupAndStopsAtTheBrim) {
    Open(CoffeeVisit);
    Wait(0.2f);
    Click(2);
    EXPECT_TRUE(Game->WaitUntil([this] { return !Order()->IsButtonInvalid(); }, 4));
    Click(1);
    ASSERT_TRUE(
        Game->WaitUntil([this] { return Pour() && Pour()->State.CurrentState.Value() == GameState::Kind::Play; }, 6));
    // Kept in hand, because Pour() would give null if the shop went on to another game during the
    // long hold.
    const Ref<Inner::DrinkGame> pour = Pour();
    // At about 0.2 a second, six seconds would overfill the cup to 1.2. The level has to stop just
    // at the brim and the stream has to end, although the finger is still down.
    Hold(6);
    EXPECT_GE(pour->CoffRatio(), 1);
    EXPECT_LT(pour->CoffRatio(), 1.01f);
    EXPECT_FALSE(pour->_coffPS->Object()->IsActive());
    Game->Up();
}

} // namespace
} // namespace Pellbrook::ConvenienceStore
