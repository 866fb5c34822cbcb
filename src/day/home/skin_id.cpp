/*
 * Turns a SkinId into text by using its value as an index into a fixed table. UISkinImage builds
 * the asset key of a thumbnail from the result, so a changed name also changes which picture is
 * loaded.
 */
#include "day/home/skin_id.h"

#include <array>

namespace Pellbrook::Skin {

std::string_view NameOf(SkinId id) {
    // The order must match the enum exactly, as nothing but the position links a name to its skin.
    // ManAnima has the value 1 and so gets the second entry, which leads to the key
    // "Skins/Thumbnails/ManAnima".
    static constexpr std::array Names{"ManDefault",
                                      "ManAnima",
                                      "ManArmy",
                                      "ManBearFur",
                                      "ManCastaway",
                                      "ManExpedition",
                                      "ManFlower",
                                      "ManGrass",
                                      "ManLinen",
                                      "ManPirate",
                                      "ManPolynesian",
                                      "ManRambo",
                                      "ManSailor",
                                      "ManShirtshorts",
                                      "ManSkeleton",
                                      "ManSumo",
                                      "ManSwimsuit",
                                      "ManTattoo",
                                      "ManTribal",
                                      "ManVinyl",
                                      "ManLeaves",
                                      "ManViking",
                                      "ManPilot",
                                      "ManYeti",
                                      "ManSkull",
                                      "ManLeavesOutfit",
                                      "WomanDefault",
                                      "WomanAgent",
                                      "WomanBearFur",
                                      "WomanCasualSummerLook",
                                      "WomanCoconut",
                                      "WomanDancer",
                                      "WomanExpeditionClothes",
                                      "WomanGrass",
                                      "WomanInstructor",
                                      "WomanJeans",
                                      "WomanJute",
                                      "WomanPirate",
                                      "WomanPrimitiveFemaleClothes",
                                      "WomanResortA",
                                      "WomanResortB",
                                      "WomanSeashellSwimsuit",
                                      "WomanSkeletonPaint",
                                      "WomanSurvival",
                                      "WomanSurvivor",
                                      "WomanSwimsuit",
                                      "WomanTahitiDancer",
                                      "WomanTribalTattoo",
                                      "WomanVinylClothes",
                                      "WomanWarrior",
                                      "WomanLeavesOutfit"};
    // Compares counts only: WomanLeavesOutfit has the value 50, so 51 names are needed. Two
    // swapped names would still compile. A skin added after WomanLeavesOutfit has to take its
    // place in this check, along with a new entry in the table.
    static_assert(Names.size() == static_cast<std::size_t>(SkinId::WomanLeavesOutfit) + 1);
    // A value outside the enum, such as 51, makes at() throw std::out_of_range. The returned view
    // stays valid for the whole run, since it points to a string literal.
    return Names.at(static_cast<std::size_t>(id));
}

} // namespace Pellbrook::Skin
