#pragma once

namespace Pellbrook {

/// A customer model. Its key is "CustomerSkins/" and the enumerator's name.
enum class CustomerSkinId {
    Female01,
    Female02,
    Female03,
    Female04,
    Female05,
    Female06,
    Female07,
    Female08,
    Female09,
    Female10,
    Female11,
    Female12,
    Female13,
    Female14,
    Female15,
    Male01,
    Male02,
    Male03,
    Male04,
    Male05,
    Male06,
    Male07,
    Male08,
    Male09,
    Male10,
    Male11,
    Male12,
};

/// A vehicle model. Its key is the enumerator's name; `None` is a customer on foot.
enum class CarSkinId {
    SmallBlue,
    SmallRed,
    SmallYellow,
    MediumBlue,
    MediumRed,
    MediumGray,
    MediumBlack,
    MuscleBlue,
    MuscleRed,
    MuscleWhite,
    MusclePurple,
    SedanBlue,
    SedanOrange,
    SedanBlack,
    TaxiYellow,
    AmboWhite,
    VanGreen,
    PoliceWhite,
    RepairCar,
    DirtySmallBlue,
    DirtySedanBlack,
    DirtyMuscleBlue,
    PoliceBlue,
    MotorcycleBigCruiser,
    MotorcycleCruiser,
    MotorcycleNakedWhite,
    DirtyVanBlue,
    DirtyVanGreen,
    DirtyVanRed,
    None,
};

constexpr bool IsMotorcycleSkin(CarSkinId id) {
    return id == CarSkinId::MotorcycleBigCruiser || id == CarSkinId::MotorcycleCruiser ||
           id == CarSkinId::MotorcycleNakedWhite;
}

} // namespace Pellbrook
