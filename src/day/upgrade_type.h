#pragma once

namespace Pellbrook::Upgrade {

/// The three things that the player spends coins on.
enum class UpgradeType { Equipment, Staff, Attracting };

} // namespace Pellbrook::Upgrade
