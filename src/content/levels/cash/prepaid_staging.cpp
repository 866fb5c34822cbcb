/*
 * Plays the visible side of a prepaid payment as one coroutine that runs beside the rules and
 * waits for their signals. It shuts the drawer, follows the bill from the hand to the tray, swaps
 * it for the stack and opens the drawer; during play it answers each change in a pocket, and at
 * the end it shuts the drawer and lets the customer rejoice. `_isMoneyInHand` links the coroutine
 * to the late update, which keeps the bill at the customer's hand until the coroutine clears the
 * flag.
 */
#include "content/levels/cash/prepaid_staging.h"

#include "content/actors/customer_rig.h"
#include "content/levels/cash/hand_money_rig.h"
#include "content/levels/cash/till_cabinet.h"
#include "content/models/people/skeleton.h"
#include "engine/animation/clip_player.h"
#include "engine/tween/tween.h"
#include "shop/prepaid/dollar_pocket.h"
#include "shop/prepaid/received_money.h"
#include "shop/prepaid/register.h"

namespace Pellbrook::Content {
namespace {

using Stage = Prepaid::PrepaidGameController::Stage;

constexpr float DrawerSeconds = 0.45f;
/// The drawer opens once the camera has it in view.
constexpr float DrawerDelay = 0.45f;
constexpr float GestureFadeSeconds = 0.3f;

} // namespace

void PrepaidStaging::OnFirstFrame() {
    stageAsync().Forget();
}

// Only the position is taken from the hand, frame by frame; the pose that `CarriedBill::Hold` gave
// the model stays as it is.
void PrepaidStaging::OnLateUpdate() {
    if (_isMoneyInHand && _level->_handMoney->Dollar) {
        const ObjectRef hand = _level->Car->CustomerSkin()->Model()->Find(People::LeftGripPath);
        _level->_handMoney->Object()->SetPosition(hand->Position());
    }
}

Task<> PrepaidStaging::stageAsync() {
    // By then the pockets and the stack have noted where they are during play.
    co_await EndOfUpdate();
    // `AddTillStand` builds the drawer open, so it has to be shut here before the payment can open
    // it.
    _drawer->SetLocalPosition(TillCabinet::DrawerShut);
    _level->_receivedMoney->Object()->SetActive(false);

    co_await takePaymentAsync();
    co_await reach(Stage::Play);
    // Subscribing only now means that value changes before the play stage do not ring. The handler
    // holds its own `Ref` to the pocket and asks for its position when the value changes, not when
    // it subscribes.
    for (const Ref<Prepaid::DollarPocket>& pocket : _level->_register->_dollarPockets) {
        pocket->OnChangeValue.Subscribe(this,
                                        [this, pocket] { RingUp(_twinkle, _cashRegister, pocket->WorldPosition()); });
    }

    co_await reach(Stage::End);
    slideDrawer(TillCabinet::DrawerShut, Ease::InBack);
    // The customer outlives the level, and so must the return to the idle clip.
    const Ref<ClipPlayer> player = _level->Car->CustomerSkin()->ClipPlayer();
    const Clips::Stance stance = StanceIn(_level->Car->CarSkinId());
    Clips::PerformThenRest(player, Clips::Perform(Clips::Gesture::Pleased, stance),
                           Clips::Perform(Clips::Gesture::Idle, stance), GestureFadeSeconds);
}

Task<> PrepaidStaging::takePaymentAsync() {
    const Ref<Prepaid::HandMoney> money = _level->_handMoney;
    CarriedBill::Hold(money);
    co_await WaitUntil([this] { return static_cast<bool>(_level->Car); });
    _level->Car->PlayMessage(EmojiType::None);

    co_await money->OnSetOff;
    // This must come before the flutter starts, or `OnLateUpdate` would put the bill back at the
    // hand in every frame.
    _isMoneyInHand = false;
    CarriedBill::FlutterToTray(money, Prepaid::HandMoney::HandOverSeconds);
    act(Clips::Gesture::Idle);

    // The stack takes the place of the bill from the hand, and the rules lay it down from there.
    co_await WaitUntil([this] { return _level->_vcamRegister->IsEnabled(); });
    // The stack takes over the bill's position before it is shown, and nothing is awaited until
    // the bill is hidden, so the swap happens within one step.
    const ObjectRef stack = _level->_receivedMoney->Object();
    stack->SetPosition(money->Object()->Position());
    stack->SetActive(true);
    money->Object()->SetActive(false);

    co_await Delay(DrawerDelay);
    slideDrawer(TillCabinet::DrawerOpen, Ease::OutBack);
}

// The test is `>=`, so a stage that has already been passed ends the wait too instead of blocking
// it. This needs the enumerators of `Stage` to stand in the order of play.
Task<> PrepaidStaging::reach(Stage stage) const {
    return WaitUntil([this, stage] { return _level->Progress.Value() >= static_cast<int>(stage); });
}

// Starts the slide and returns at once; callers do not wait for it. `to` is in the space of the
// till stand, like the two drawer places in `TillCabinet`.
void PrepaidStaging::slideDrawer(Vec3 to, Ease ease) const {
    Tween::LocalMove(_drawer, to, DrawerSeconds).Eased(ease);
}

Playback PrepaidStaging::act(Clips::Gesture gesture) const {
    const Ref<CustomerCar> car = _level->Car;
    return car->CustomerSkin()->ClipPlayer()->Play(Clips::Perform(gesture, StanceIn(car->CarSkinId())),
                                                   GestureFadeSeconds);
}

} // namespace Pellbrook::Content
