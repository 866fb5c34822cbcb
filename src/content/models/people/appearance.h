/*
 * Describes a person as plain data, with no behaviour of its own. The small structs for face, hair
 * and clothes are gathered in Appearance, which the cast fills in and the model builders read.
 * Each field but the name has a usable default, so a description needs to give only what differs.
 * Several structs are filled by position, as in {HairStyle::Crop, HairDark}, so the order of their
 * fields matters.
 */
#pragma once

#include "content/palette.h"

#include <optional>
#include <string>

namespace Pellbrook::Content::People {

using Engine::Color;

enum class Build { Petite, Slim, Average, Curvy, Broad, Stout, Lanky };

enum class FaceShape { Round, Oval, Heart, Square, Long, Pear };
enum class EyeShape { Round, Almond, Narrow, Sleepy, Bead, Twinkling };
enum class NoseShape { Button, Round, Long, Broad };
enum class BrowShape { Fine, Plain, Bushy };
// The order counts: the mouth is moved down for whatever comes after Stubble, so a new beard that
// leaves the upper lip bare belongs before that point.
enum class Beard { None, Stubble, Moustache, Goatee, Full, Long };
enum class Eyewear { None, Round, Square, Shades, Mask };
enum class Marks { None, Freckles, Wrinkles, Mole };

struct Features {
    FaceShape Shape = FaceShape::Oval;
    EyeShape Eyes = EyeShape::Round;
    Color Iris = Color::Hex(0x7A4630);
    NoseShape Nose = NoseShape::Button;
    BrowShape Brows = BrowShape::Plain;
    bool HasLashes = false;
    bool HasLipstick = false;
    bool HasEarrings = false;
    // The type is qualified because the field takes the same name and would hide it inside the
    // struct.
    People::Beard Beard = Beard::None;
    People::Marks Marks = Marks::None;
    People::Eyewear Eyewear = Eyewear::None;
    Color Frames = Palette::Ink;
};

enum class HairStyle {
    Bald,
    Balding,
    Crop,
    SidePart,
    Quiff,
    Spiky,
    Curls,
    Locs,
    Pixie,
    Bob,
    Long,
    Waves,
    Ponytail,
    Bun,
    TwinBuns,
    Braids,
};

struct Hair {
    HairStyle Style = HairStyle::Crop;
    // Also colours the brows, which are painted a shade darker.
    Color Tint = Palette::HairDark;
};

enum class HatStyle {
    None,
    Cap,
    SidewaysCap,
    StaffCap,
    PeakedCap,
    Beanie,
    Beret,
    Straw,
    Trilby,
    HardHat,
    Headband,
    Headscarf,
    Headphones
};

struct Hat {
    HatStyle Style = HatStyle::None;
    Color Tint = Palette::White;
    Color Trim = Palette::Red;
};

enum class Sleeves { Short, Long };
enum class Print { Plain, Stripes, Dots, Band, Star, Heart, Livery };

struct Shirt {
    Color Tint = Palette::White;
    People::Sleeves Sleeves = Sleeves::Short;
    People::Print Print = Print::Plain;
    // The colour of the print; with Stripes it colours every second stripe, and with Plain it has
    // no effect.
    Color Ink = Palette::White;
};

/// What is worn over the shirt.
enum class LayerStyle { None, Jacket, Cardigan, Waistcoat, SafetyVest, Hoodie, Overalls, Apron, DutyBelt };

struct Layer {
    LayerStyle Style = LayerStyle::None;
    // Has no effect while the style is None.
    Color Tint = Palette::Navy;
};

enum class NeckStyle { Crew, Collar, Tie, BowTie, Scarf, Beads };

struct Neckwear {
    NeckStyle Style = NeckStyle::Crew;
    Color Tint = Palette::White;
};

enum class LegStyle { Trousers, Shorts, Skirt };

struct Legwear {
    LegStyle Style = LegStyle::Trousers;
    Color Tint = Palette::Navy;
    Color Shoes = Palette::White;
};

/// Everything that tells one person from another.
struct Appearance {
    /// Meshes are shared by this name, so no two appearances may have the same.
    std::string Name;
    People::Build Build = Build::Average;
    Color Skin = Palette::SkinWarm;
    Features Face{};
    People::Hair Hair{};
    People::Hat Hat{};
    People::Shirt Shirt{};
    People::Layer Layer{};
    Neckwear Neck{};
    Legwear Legs{};
    std::optional<Color> Gloves{};
};

} // namespace Pellbrook::Content::People
