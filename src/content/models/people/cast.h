#pragma once

#include "content/models/people/appearance.h"
#include "core/actors/skin_ids.h"

/// Everybody who appears in the game.
namespace Pellbrook::Content::People::Cast {

const Appearance& Customer(CustomerSkinId id);

inline constexpr int StaffLookCount = 6;

/// The station's crew in teal; the looks repeat after `StaffLookCount`.
const Appearance& Staff(int index);

/// The same people in the elite uniform: red cap, bow tie, waistcoat with a gold star.
const Appearance& EliteStaff(int index);

const Appearance& Robber();
const Appearance& PoliceOfficer();

} // namespace Pellbrook::Content::People::Cast
