#pragma once

#include <string_view>

namespace Pellbrook::Skin {

/// A player skin. Its thumbnail's key is "Skins/Thumbnails/" and the enumerator's name.
enum class SkinId {
    ManDefault,
    ManAnima,
    ManArmy,
    ManBearFur,
    ManCastaway,
    ManExpedition,
    ManFlower,
    ManGrass,
    ManLinen,
    ManPirate,
    ManPolynesian,
    ManRambo,
    ManSailor,
    ManShirtshorts,
    ManSkeleton,
    ManSumo,
    ManSwimsuit,
    ManTattoo,
    ManTribal,
    ManVinyl,
    ManLeaves,
    ManViking,
    ManPilot,
    ManYeti,
    ManSkull,
    ManLeavesOutfit,
    WomanDefault,
    WomanAgent,
    WomanBearFur,
    WomanCasualSummerLook,
    WomanCoconut,
    WomanDancer,
    WomanExpeditionClothes,
    WomanGrass,
    WomanInstructor,
    WomanJeans,
    WomanJute,
    WomanPirate,
    WomanPrimitiveFemaleClothes,
    WomanResortA,
    WomanResortB,
    WomanSeashellSwimsuit,
    WomanSkeletonPaint,
    WomanSurvival,
    WomanSurvivor,
    WomanSwimsuit,
    WomanTahitiDancer,
    WomanTribalTattoo,
    WomanVinylClothes,
    WomanWarrior,
    WomanLeavesOutfit,
};

/// The enumerator's name. There are more of them than `EnumName` looks at.
std::string_view NameOf(SkinId id);

} // namespace Pellbrook::Skin
