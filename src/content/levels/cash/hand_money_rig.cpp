/*
 * Builds the money that passes between tray and hand, and carries it through an arc. Every
 * movement comes from one function that poses the carrier for a share of the way, either held at a
 * fixed share or tweened between 0 and 1. The carrier is a child of the money's object, so the arc
 * adds to whatever moves that object itself.
 */
#include "content/levels/cash/hand_money_rig.h"

#include "content/models/cash/bills.h"
#include "engine/mesh/mesh_cache.h"
#include "engine/tween/tween.h"
#include "shop/prepaid/dollar.h"

#include <numbers>

namespace Pellbrook::Content {
namespace {

using Prepaid::HandMoney;
using Prepaid::MoneyKind;

constexpr float HandOverHeight = 0.16f;

/// Held by one end, and leaning aside so that it leaves the face in view.
const Vec3 HeldOffset{0.17f, 0.05f, 0.08f};
const Quat HeldRotation = FromEuler({0, 0, -62}) * FromEuler({82, 0, 0});
/// It is seen from farther off.
constexpr float HeldScale = 1.3f;
constexpr float ArcHeight = 0.3f;
constexpr float FlutterDegrees = 24;

MeshPtr meshOf(MoneyKind kind) {
    // Whatever is not a bill becomes a coin: gold for Cent1, chrome for the rest.
    if (Prepaid::IsBill(kind)) {
        return Cash::BillMesh(Prepaid::BillIndex(kind));
    }
    const Color metal = kind == MoneyKind::Cent1 ? Palette::Gold : Palette::Chrome;
    return CachedMesh("HandMoney/" + EnumName(kind), [metal] { return Cash::Coin(metal).Build(); });
}

ObjectTemplate pieceOf(MoneyKind kind) {
    return {EnumName(kind), [kind](Builder piece) { piece.Shows(meshOf(kind)).Add<Prepaid::Dollar>({._kind = kind}); }};
}

/// `share` is 0 on the tray and 1 in the hand.
void pose(ObjectRef carrier, float share) {
    // Half a turn over the whole way makes the sine 0 at both ends and 1 midway, so the arc adds
    // no height on the tray or in the hand. At share 0.5 the bill is 0.025 + 0.3 = 0.325 up.
    const float angle = share * std::numbers::pi_v<float>;
    const float arc = std::sin(angle);
    carrier->SetLocalPosition(HeldOffset * share + Axis::Up * (ArcHeight * arc));
    // Swings three times, widest in the middle: 12 degrees at a sixth of the way, -24 at half, 12
    // again at five sixths, and none at either end.
    const float sway = FlutterDegrees * arc * std::sin(3 * angle);
    // The turn runs ahead of the move: halfway along, it is already about 0.71 done.
    carrier->SetLocalRotation(glm::slerp(FromEuler({}), HeldRotation, std::sin(angle / 2)) *
                              FromEuler({0, sway, sway}));
    carrier->SetLocalScale(Lerp(LooseBillScale, HeldScale, share));
}

Tween flutter(Ref<HandMoney> money, float from, float to, float seconds) {
    const ObjectRef carrier = money->_dollarParent;
    return Tween::Value(carrier, from, to, seconds, [carrier](float share) { pose(carrier, share); });
}

} // namespace

Ref<HandMoney> HandMoneyRig(const TillStand& stand) {
    // One bill's thickness above the tray's own stack, which lies at a single thickness.
    const Builder money = stand.Tray.Child("HandMoney").At(Axis::Up * (2 * Cash::BillThickness));
    HandMoney::Fields fields{._dollarParent = money.Child("Carrier").Scaled(LooseBillScale),
                             ._moveTo = stand.Tray.Child("HandOverPoint").At(Axis::Up * HandOverHeight)};
    // Slot 0 holds the kind numbered 1, so a kind's template is found at its number less one.
    for (std::size_t model = 0; model < fields._prefabs.size(); ++model) {
        fields._prefabs[model] = pieceOf(static_cast<MoneyKind>(model + 1));
    }
    return money.Add<HandMoney>(fields);
}

void CarriedBill::Hold(Ref<HandMoney> money) {
    pose(money->_dollarParent, 1);
}

void CarriedBill::FlutterToTray(Ref<HandMoney> money, float seconds) {
    // The same arc run backwards, from the hand at 1 to the tray at 0.
    flutter(money, 1, 0, seconds).Eased(Ease::Linear);
}

void CarriedBill::FlutterToHand(Ref<HandMoney> money, float seconds) {
    flutter(money, 0, 1, seconds);
}

} // namespace Pellbrook::Content
