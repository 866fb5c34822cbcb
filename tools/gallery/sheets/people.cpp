/*
 * Draws the sheets of characters: the whole cast from several views and in two levels of detail, a
 * table of facial expressions, and the animals. The cast is gathered anew for each line-up, and
 * each figure gets a scene of its own, so a picture holds one person and nothing of the one
 * before. The order of the cast is the order on the sheet, so the sheets of one cast can be
 * compared figure by figure.
 */
#include "content/models/people/people.h"

#include "content/clips/acting.h"
#include "content/clips/gestures.h"
#include "content/models/people/animals.h"
#include "core/game.h"
#include "gallery/sheets.h"
#include "gallery/studio.h"

namespace Pellbrook::Gallery {
namespace {

using namespace Content;
using People::Appearance;
using People::DetailLevel;

constexpr Color Backdrop = Color::Hex(0xCFE9F0);

std::vector<Appearance> everybody() {
    std::vector<Appearance> cast;
    for (const CustomerSkinId id : EnumValues<CustomerSkinId>()) {
        cast.push_back(People::Cast::Customer(id));
    }
    // Even numbers take the ordinary staff look and odd ones the elite look, so each number shows
    // up in one of the two forms only: 0 is Staff(0), 1 is EliteStaff(1).
    for (int i = 0; i < People::Cast::StaffLookCount; ++i) {
        cast.push_back(i % 2 == 0 ? People::Cast::Staff(i) : People::Cast::EliteStaff(i));
    }
    cast.push_back(People::Cast::Robber());
    cast.push_back(People::Cast::PoliceOfficer());
    return cast;
}

ClipPtr still(const People::Pose& pose) {
    return Clips::Acting("Still", pose).Loop(1);
}

/// Everybody, and last the mascot, each in one of a few poses.
Bitmap lineUp(Studio& studio, DetailLevel detail, const Orbit& view, Vec2i size, int columns) {
    using namespace People;
    const std::array poses{Pose().Look({0, 0, 4}),
                           Pose().Left(Arms::OnHip).Right(Arms::Waving).Look({0, 0, 6}).Feel(Faces::Glad),
                           Pose().Both(Arms::OnHip).Look({0, 0, -4}), Pose().Right(Arms::ThumbUp).Feel(Faces::Glad)};
    const std::vector<Appearance> cast = everybody();
    std::vector<Bitmap> pictures;
    // Runs one step past the end of the cast, and that extra step is the mascot's.
    for (std::size_t i = 0; i <= cast.size(); ++i) {
        const Builder figure = studio.NewScene().Child("Figure");
        studio.AddFloor(Backdrop);
        // The poses repeat every four figures, so figure 5 takes pose 1, and a figure keeps its
        // pose on each line-up sheet.
        const ClipPtr clip = still(poses[i % poses.size()]);
        // Only the chosen branch is evaluated, so cast[i] is not read when i equals the size.
        i < cast.size() ? AddPerson(figure, cast[i], detail, clip) : AddMascot(figure, detail, clip);
        AddFootShadow(figure);
        pictures.push_back(studio.Shoot(view, size));
    }
    return Studio::Tile(pictures, columns);
}

// Three people with seven faces each give 21 pictures. The seven columns must match the number of
// faces, so that each row belongs to one person and each column to one face.
Bitmap expressions(Studio& studio) {
    using namespace People::Faces;
    std::vector<Bitmap> pictures;
    for (const Appearance& who :
         {People::Cast::Customer(CustomerSkinId::Female04), People::Cast::Robber(), People::Cast::Staff(0)}) {
        for (const People::Expression& face : {Calm, Glad, Delighted, Shocked, Sad, Cross, Sly}) {
            People::AddPerson(studio.NewScene().Child("Figure"), who, DetailLevel::CloseUp,
                              still(People::Pose().Feel(face)));
            pictures.push_back(
                studio.Shoot({.Target = {0, 1.3f, 0}, .Pitch = 6, .Yaw = 172, .Distance = 1.7f}, {280, 280}));
        }
    }
    return Studio::Tile(pictures, 7);
}

Bitmap animals(Studio& studio) {
    const Builder root = studio.NewScene();
    studio.AddFloor(Backdrop);
    // Places start at -0.75 and go up by 0.75, so three animals are centred on the camera's target
    // at x = 0.
    float x = -0.75f;
    for (const People::Animal animal : EnumValues<People::Animal>()) {
        People::AddAnimal(root.Child(EnumName(animal)).At({x, 0, 0}).Turned({0, 25, 0}), animal);
        x += 0.75f;
    }
    return studio.Shoot({.Target = {0, 0.3f, 0}, .Yaw = 180, .Distance = 4, .FieldOfView = 15}, {900, 380});
}

} // namespace

void DrawPeople(Studio& studio) {
    const Orbit whole{.Target = {0, 0.86f, 0}, .Pitch = 12, .Yaw = 168, .Distance = 7.4f, .FieldOfView = 15};
    const Orbit bust{.Target = {0, 1.2f, 0}, .Pitch = 8, .Yaw = 165, .Distance = 2.2f};
    const Orbit behind{.Target = {0, 0.86f, 0}, .Pitch = 25, .Yaw = 50, .Distance = 7.4f, .FieldOfView = 15};
    studio.Save("people", lineUp(studio, DetailLevel::CloseUp, whole, {220, 330}, 9));
    studio.Save("people-faces", lineUp(studio, DetailLevel::CloseUp, bust, {330, 330}, 6));
    studio.Save("people-backs", lineUp(studio, DetailLevel::CloseUp, behind, {160, 240}, 12));
    // The same orbit as the first sheet, so that the two levels of detail can be compared from one
    // viewpoint.
    studio.Save("people-wide", lineUp(studio, DetailLevel::Wide, whole, {120, 180}, 12));
    studio.Save("people-expressions", expressions(studio));
    studio.Save("people-animals", animals(studio));
}

} // namespace Pellbrook::Gallery
