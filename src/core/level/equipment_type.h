#pragma once

namespace Pellbrook::Day {

/// A piece of the station that a level can show or hide; also known as `DecorationSystem::EquipmentType`.
enum class EquipmentType {
    None,
    GasStation01,
    Store,
    CarWash,
    GasStation02,
    Garage,
    Cafe,
    GasStation03,
    Grass,
    GasStation04
};

} // namespace Pellbrook::Day
