/*
 * Keeps the fixed table from skin ids to looks, and spells a look as text for the mesh cache.
 * `LookOf` searches the table and hands back a copy, so a caller may soil or repaint its look
 * without touching the table. An id without a row raises.
 */
#include "content/models/vehicles/car_look.h"

#include "content/palette.h"
#include "engine/base/enum_names.h"
#include "engine/base/error.h"

namespace Pellbrook::Content::Vehicles {
namespace {

constexpr Color Black = Color::Hex(0x414770);
constexpr Color Gray = Color::Hex(0xB2BCD4);
constexpr Color DeepBlue = Color::Hex(0x2F6FE0);
constexpr Color Faded = Color::Hex(0x5FC4B8);

struct Skin {
    CarSkinId Id;
    CarLook Look;
};

// Each id has one row, and the order of the rows does not matter to the search. A row that stops
// after the accent is clean, since `Dirty` defaults to false. Where paint and accent are equal, as
// on the sedans and the taxi, the car has a single colour.
constexpr Skin Skins[] = {
    {CarSkinId::SmallBlue, {CarBody::Small, Palette::Blue, Palette::Cream}},
    {CarSkinId::SmallRed, {CarBody::Small, Palette::Red, Palette::White}},
    {CarSkinId::SmallYellow, {CarBody::Small, Palette::Yellow, Palette::Cream}},
    {CarSkinId::MediumBlue, {CarBody::Medium, DeepBlue, Palette::White}},
    {CarSkinId::MediumRed, {CarBody::Medium, Palette::Red, Palette::Cream}},
    {CarSkinId::MediumGray, {CarBody::Medium, Gray, Palette::Slate}},
    {CarSkinId::MediumBlack, {CarBody::Medium, Black, Palette::Chrome}},
    {CarSkinId::MuscleBlue, {CarBody::Muscle, DeepBlue, Palette::White}},
    {CarSkinId::MuscleRed, {CarBody::Muscle, Palette::Red, Palette::White}},
    {CarSkinId::MuscleWhite, {CarBody::Muscle, Palette::VehicleWhite, DeepBlue}},
    {CarSkinId::MusclePurple, {CarBody::Muscle, Palette::Purple, Palette::Yellow}},
    {CarSkinId::SedanBlue, {CarBody::Sedan, Palette::Blue, Palette::Blue}},
    {CarSkinId::SedanOrange, {CarBody::Sedan, Palette::Orange, Palette::Orange}},
    {CarSkinId::SedanBlack, {CarBody::Sedan, Black, Black}},
    {CarSkinId::TaxiYellow, {CarBody::Taxi, Palette::Yellow, Palette::Yellow}},
    {CarSkinId::AmboWhite, {CarBody::Ambulance, Palette::VehicleWhite, Palette::Red}},
    {CarSkinId::VanGreen, {CarBody::Van, Palette::Green, Palette::Cream}},
    {CarSkinId::PoliceWhite, {CarBody::Police, Palette::VehicleWhite, DeepBlue}},
    {CarSkinId::RepairCar, {CarBody::Pickup, Faded, Palette::Cream}},
    {CarSkinId::DirtySmallBlue, {CarBody::Small, Palette::Blue, Palette::Cream, true}},
    {CarSkinId::DirtySedanBlack, {CarBody::Sedan, Black, Black, true}},
    {CarSkinId::DirtyMuscleBlue, {CarBody::Muscle, DeepBlue, Palette::White, true}},
    {CarSkinId::PoliceBlue, {CarBody::Police, Color::Hex(0x2F55B8), Palette::VehicleWhite}},
    {CarSkinId::DirtyVanBlue, {CarBody::Van, Palette::Blue, Palette::Cream, true}},
    {CarSkinId::DirtyVanGreen, {CarBody::Van, Palette::Green, Palette::Cream, true}},
    {CarSkinId::DirtyVanRed, {CarBody::Van, Palette::Red, Palette::Cream, true}},
};

} // namespace

// Looks with equal keys are taken for the same mesh, so a new field that alters the model has to
// be added here too. The separators keep neighbouring numbers apart: 1,23 and 12,3 stay different.
std::string CarLook::Key() const {
    return fmt::format("{}/{},{},{}/{},{},{}/{}", EnumName(Body), Paint.r, Paint.g, Paint.b, Accent.r, Accent.g,
                       Accent.b, Dirty);
}

CarLook LookOf(CarSkinId id) {
    const auto* skin = std::ranges::find(Skins, id, &Skin::Id);
    // The end of the table is no row, so this test must come before `skin` is read.
    if (skin == std::end(Skins)) {
        Raise("{} is not a car", EnumName(id));
    }
    return skin->Look;
}

} // namespace Pellbrook::Content::Vehicles
