#pragma once

#include "content/levels/cash/till_stand.h"
#include "shop/prepaid/hand_money.h"

namespace Pellbrook::Content {

/// A loose bill is as much larger than those in the piles as a pocket allows.
inline constexpr float LooseBillScale = 1.15f;

/// Adds the money that passes between the customer and the tray. It starts on the tray; its hand-over point is just
/// above that.
Ref<Prepaid::HandMoney> HandMoneyRig(const TillStand& stand);

/// How the bill is carried: each sets or changes the pose of its model, and leaves the way to the level's rules.
namespace CarriedBill {

/// Between a customer's fingers, facing the player.
void Hold(Ref<Prepaid::HandMoney> money);
/// Fluttering along an arc, from the hand to lying flat, or the other way.
void FlutterToTray(Ref<Prepaid::HandMoney> money, float seconds);
void FlutterToHand(Ref<Prepaid::HandMoney> money, float seconds);

} // namespace CarriedBill

} // namespace Pellbrook::Content
