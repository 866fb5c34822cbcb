/*
 * Holds the looks of the crew, the robber and the police officer, and hands them out by reference.
 * The crew's table gives just bodies, faces and hair; inUniform copies it and dresses the copy, so
 * that both ranks show the same people. Each accessor keeps its result in a function static, built
 * on the first call and kept until the program ends, so callers may hold on to the reference.
 */
#include "content/models/people/cast.h"

#include "content/models/people/cast_colors.h"

#include <array>

namespace Pellbrook::Content::People::Cast {
namespace {

using Crew = std::array<Appearance, StaffLookCount>;

// Must have StaffLookCount entries: one too many does not compile, while one too few would leave a
// default person with an empty name at the end. The letters become part of the names that
// inUniform makes, so they have to differ.
const Crew CrewMembers{{
    {.Name = "A",
     .Build = Build::Average,
     .Skin = SkinWarm,
     .Face{.Shape = FaceShape::Oval},
     .Hair{HairStyle::SidePart, Chestnut}},
    {.Name = "B",
     .Build = Build::Slim,
     .Skin = SkinDeep,
     .Face{.Shape = FaceShape::Round, .Brows = BrowShape::Fine, .HasLashes = true, .HasEarrings = true},
     .Hair{HairStyle::TwinBuns, Espresso}},
    {.Name = "C",
     .Build = Build::Broad,
     .Skin = SkinTan,
     .Face{.Shape = FaceShape::Square,
           .Eyes = EyeShape::Narrow,
           .Nose = NoseShape::Broad,
           .Brows = BrowShape::Bushy,
           .Beard = Beard::Moustache},
     .Hair{HairStyle::Crop, HairDark}},
    {.Name = "D",
     .Build = Build::Petite,
     .Skin = SkinFair,
     .Face{.Shape = FaceShape::Heart,
           .Eyes = EyeShape::Almond,
           .Iris = BlueEyes,
           .Brows = BrowShape::Fine,
           .HasLashes = true,
           .HasLipstick = true},
     .Hair{HairStyle::Ponytail, Blonde}},
    {.Name = "E",
     .Build = Build::Lanky,
     .Skin = SkinFair,
     .Face{.Shape = FaceShape::Long,
           .Iris = GreenEyes,
           .Nose = NoseShape::Long,
           .Marks = Marks::Freckles,
           .Eyewear = Eyewear::Round},
     .Hair{HairStyle::Curls, Ginger}},
    {.Name = "F",
     .Build = Build::Curvy,
     .Skin = SkinTan,
     .Face{.Shape = FaceShape::Round, .Eyes = EyeShape::Almond, .HasLashes = true, .HasLipstick = true},
     .Hair{HairStyle::Bob, Plum}},
}};

Crew inUniform(bool isElite) {
    Crew crew = CrewMembers;
    for (Appearance& member : crew) {
        // Meshes are shared by name and the two uniforms differ, so the rank goes in front: "A"
        // becomes "StaffA" or "EliteStaffA". The brackets are needed because + binds tighter than
        // ?:.
        member.Name = (isElite ? "EliteStaff" : "Staff") + member.Name;
        member.Legs = {LegStyle::Trousers, Navy, Red};
        if (isElite) {
            member.Hat = {HatStyle::StaffCap, Red, White};
            // Assigning a whole Shirt puts sleeves and print back to their defaults, short and
            // plain.
            member.Shirt = {White};
            // The gold star and buttons come with the waistcoat itself, so no print is asked for.
            member.Layer = {LayerStyle::Waistcoat, Teal};
            member.Neck = {NeckStyle::BowTie, Red};
            member.Gloves = White;
        } else {
            // The ordinary uniform sets neither layer nor gloves, which keep their empty defaults
            // from the table.
            member.Hat = {HatStyle::StaffCap, White, Red};
            member.Shirt = {Teal, Sleeves::Short, Print::Livery, Red};
            member.Neck = {NeckStyle::Collar, White};
        }
    }
    return crew;
}

} // namespace

const Appearance& Staff(int index) {
    static const Crew crew = inUniform(false);
    // An index of 7 gives 7 % 6 = 1, the look "StaffB". The index must not be negative: -1 % 6 is
    // -1, which turns into a huge position, and at() throws.
    return crew.at(index % StaffLookCount);
}

const Appearance& EliteStaff(int index) {
    static const Crew crew = inUniform(true);
    return crew.at(index % StaffLookCount);
}

// The mask does more than add eyewear: it makes the face painter lift eyes and brows further off
// the skull, shrink the pupils and paint the happy eyes white.
const Appearance& Robber() {
    static const Appearance robber{.Name = "Robber",
                                   .Build = Build::Stout,
                                   .Skin = SkinFair,
                                   .Face{.Shape = FaceShape::Pear,
                                         .Eyes = EyeShape::Almond,
                                         .Nose = NoseShape::Round,
                                         .Brows = BrowShape::Bushy,
                                         .Beard = Beard::Stubble,
                                         .Eyewear = Eyewear::Mask,
                                         .Frames = Ink},
                                   .Hair{HairStyle::Crop, Espresso},
                                   .Hat{HatStyle::Beanie, Tyre, Slate},
                                   .Shirt{White, Sleeves::Long, Print::Stripes, Ink},
                                   .Legs{LegStyle::Trousers, Tyre, Ink},
                                   .Gloves = Tyre};
    return robber;
}

const Appearance& PoliceOfficer() {
    static const Appearance officer{
        .Name = "PoliceOfficer",
        .Build = Build::Broad,
        .Skin = SkinTan,
        .Face{
            .Shape = FaceShape::Square, .Nose = NoseShape::Round, .Brows = BrowShape::Bushy, .Beard = Beard::Moustache},
        .Hair{HairStyle::Crop, HairDark},
        .Hat{HatStyle::PeakedCap, Navy, White},
        .Shirt{UniformBlue, Sleeves::Long},
        .Layer{LayerStyle::DutyBelt, Ink},
        .Neck{NeckStyle::Tie, Navy},
        .Legs{LegStyle::Trousers, Navy, Ink},
        .Gloves = White};
    return officer;
}

} // namespace Pellbrook::Content::People::Cast
