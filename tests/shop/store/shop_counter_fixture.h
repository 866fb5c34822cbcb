/*
 * Builds a whole shop counter for tests of the till and the card terminal, and offers helpers that
 * turn places in the world into pointer input. The constructor registers the customer's skin and
 * instantiates the shop; describe fills the members while it builds, so a test finds them ready.
 * Screen points are worked out through the main camera at the moment of the call, so they hold
 * only as long as the camera stays where it is.
 */
#pragma once

#include "content/levels/store_till/card_terminal_rig.h"
#include "content/levels/store_till/till_rig.h"
#include "content/ui/feedback.h"
#include "core/actors/customer_skin.h"
#include "core/actors/customer_skin_root.h"
#include "engine/animation/clip_player.h"
#include "engine/input/pointer.h"
#include "engine/ui/canvas_group.h"
#include "shop/store/creditcard/credit_card_game.h"
#include "shop/store/customer_actor.h"
#include "shop/store/cvs_cam.h"
#include "shop/store/pos/money.h"
#include "shop/store/pos/money_mover.h"
#include "shop/store/pos/pos_pocket.h"
#include "shop/store/pos/pos_system.h"
#include "shop/store/pos/till_games.h"
#include "support/engine_test.h"

namespace Pellbrook::ConvenienceStore {

/// A shop counter with the till, the card terminal, a customer, and the camera holder, played through the pointer.
struct ShopCounterTest : EngineTest {
    /// Where the till stands; the customer waits at x −0.9, z −1.1 and walks to the till.
    static constexpr Vec3 TillPlace{0.1f, 0.9f, -0.1f};
    static constexpr Vec3 TerminalPlace{0.75f, 0.9f, 0.15f};

    ShopCounterTest() {
        RegisterTemplate("CustomerSkins/Female02", [](Builder root) {
            // A chain of bones down to a head at 1.6 metres, since the bare skin has no model to
            // bring one.
            root.Child("Hips").Child("Spine").Child("Chest").Child("Neck").Child("Head").At({0, 1.6f, 0});
            root.Add<ClipPlayer>();
            root.Add<CustomerSkinRoot>();
        });
        const ObjectTemplate shop("Shop", [this](Builder root) { describe(root); });
        Shop = shop.Instantiate();
    }

    // The order matters: the till, the terminal and the customer come first because the games are
    // built from them, and the camera holder comes last because it takes shots that belong to the
    // till and the terminal.
    void describe(Builder root) {
        const Ref<Camera> camera = root.Child("Camera").At({0, 1.6f, 1}).Add<Camera>();
        const auto shot = [&](const char* name) { return root.Child(name).At({0, 1.6f, 1.2f}).Add<VirtualCamera>(); };

        Till = Content::StoreTill::AddTill(root.Child("TillPlace").At(TillPlace), root);
        Terminal = Content::StoreTill::AddCardTerminal(root.Child("TerminalPlace").At(TerminalPlace), root);

        const auto clip = [](const char* name, bool loops) {
            ClipBuilder builder(name, 1);
            builder.Loops(loops);
            return builder.Build();
        };
        const Builder actor = root.Child("Customer");
        const Builder container = actor.Child("Container");
        const Builder skin = container.Child("Skin");
        Actor = actor.Add<CustomerActor>({
            ._skin = skin.Add<CustomerSkin>({._container = skin, ._customerSkinId = CustomerSkinId::Female02}),
            ._container = container,
            ._clips = {clip("Idle", true), clip("Walk", true), clip("Pay01", false), clip("Pay02", false)},
        });

        Scanner = root.Child("Scanner");
        Blocker = root.Child("Blocker");
        Games = Content::StoreTill::AddTillGames(root, Till, Actor, Scanner, Blocker, Content::EmoteOverlay(root));
        CardGame = Content::StoreTill::AddCardGame(root, Terminal, Actor, {});

        CVSCamFields fields{._camera = camera, ._brain = camera->Object()->Add<CameraBrain>()};
        // The place in this list decides which shot is used for what. The till's own shot stands
        // second and the terminal's sixth, among plain shots that all share one position.
        fields._vcam = {shot("Counter"),   Till.RegisterShot,        shot("Customer"),     shot("Drink"),
                        shot("DrinkMove"), Terminal.CardScannerShot, shot("DrinkCustomer")};
        Cam = root.Add<CVSCam>(fields);
        // The games were made before the camera holder existed, so it is handed to them
        // afterwards. The card game gets it by direct assignment for the same reason.
        Content::StoreTill::ConnectTill(Till, Games, Cam);
        CardGame->_cvsCam = Cam;
    }

    /// A visit paid with so many bills of $1, $5, $10, $20 and $50.
    static std::shared_ptr<ConvenienceStoreData> Visit(int price, std::array<int, 5> bills) {
        auto visit = std::make_shared<ConvenienceStoreData>();
        visit->_price = price;
        visit->_customerSkin = CustomerSkinId::Female02;
        // Cleared first, so that the wallet holds just the bills asked for. For example, {0, 1, 0,
        // 1, 0} is one $5 and one $20, which makes $25.
        visit->_payMoney = {};
        visit->_payMoney._dollar1 = bills[0];
        visit->_payMoney._dollar5 = bills[1];
        visit->_payMoney._dollar10 = bills[2];
        visit->_payMoney._dollar20 = bills[3];
        visit->_payMoney._dollar50 = bills[4];
        return visit;
    }

    // Drops the depth. The result depends on the camera's present place, so it should be taken
    // right before the touch that uses it.
    Vec2 ScreenPointOf(Vec3 world) const {
        const Vec3 screen = Cam->MainCamera()->WorldToScreen(world);
        return {screen.x, screen.y};
    }

    Ref<Pos::PosPocket> Pocket(Pos::MoneyKind kind) const {
        // The kind's enum value is the index into the pockets; at() throws if there is no pocket
        // for it.
        return Till.System->_view._pockets.at(static_cast<std::size_t>(kind));
    }
    Vec2 PocketPoint(Pos::MoneyKind kind) const { return ScreenPointOf(Pocket(kind)->_moneyPoint->Position()); }
    Vec2 MatPoint() const { return ScreenPointOf(Till.System->_view._changeArea->Object()->Position()); }

    /// The customer's bill that may be taken now, if any.
    Ref<Pos::Money> TouchableBill() const {
        for (const ObjectRef& bill : Till.System->_view._payPoint->Children()) {
            const Ref<Pos::Money> money = bill->Get<Pos::Money>();
            // A bill that has just been taken may still be a child for a moment while it is being
            // destroyed, and one that is still on its way may not be touched yet. Both are passed
            // over, and the first fitting child wins.
            if (money && money->Mover()->CanTouch() && !bill->IsBeingDestroyed()) {
                return money;
            }
        }
        return {};
    }

    /// Waits, a frame at a time, for at most `seconds`.
    bool WaitFor(const std::function<bool()>& condition, float seconds) {
        // The condition is tested before each frame, so one that already holds costs no time.
        for (float waited = 0; waited < seconds; waited += FrameTime) {
            if (condition()) {
                return true;
            }
            RunFrames();
        }
        // Asks once more, because the last frame run may be the one that fulfilled the condition.
        return condition();
    }

    /// Presses, slides over a few frames, and lifts there.
    void Drag(Vec2 from, Vec2 to, int steps = 8) {
        // The press gets a frame of its own before the finger moves, so that whatever lies at the
        // start can be picked up there.
        Pointer::Push({Touch::Kind::Down, from});
        RunFrames();
        // With eight steps the finger moves an eighth of the way in each frame and stands exactly
        // on the target in the last, before it is lifted there.
        for (int step = 1; step <= steps; ++step) {
            Pointer::Push(
                {Touch::Kind::Move, glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps))});
            RunFrames();
        }
        Pointer::Push({Touch::Kind::Up, to});
        RunFrames();
    }

    // These handles are set in describe and are empty before the shop has been instantiated.
    ObjectRef Shop;
    Content::StoreTill::Till Till;
    Content::StoreTill::TillGames Games;
    Content::StoreTill::Terminal Terminal;
    Ref<Inner::CreditCardGame> CardGame;
    Ref<CustomerActor> Actor;
    Ref<CVSCam> Cam;
    ObjectRef Scanner;
    ObjectRef Blocker;
};

} // namespace Pellbrook::ConvenienceStore
