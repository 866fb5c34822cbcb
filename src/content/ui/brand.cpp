/*
 * Dresses rectangles with the game's emblems, drawn from icon files or painted as a gradient. The
 * file drawings are kept in function statics, so each is set up once, at first use, and shared
 * from then on.
 */
#include "content/ui/brand.h"

#include "content/ui/icons.h"
#include "content/ui/sprite_cache.h"
#include "content/ui/ui_kit.h"

namespace Pellbrook::Content {
namespace {

constexpr const char* StationName = "Pellbrook";

// The drawing may run later than this call and holds only the pointer, so `name` must be a string
// literal.
SpritePtr drawing(const char* name, int side) {
    return MakeSprite(Vec2(static_cast<float>(side)), [name, side] { return DrawIconFile(name, side); });
}

} // namespace

UiBuilder MascotPicture(UiBuilder rect) {
    static const SpritePtr mascot = drawing("brand_mascot", 560);
    return rect.ShowsIcon(mascot);
}

UiBuilder Logo(UiBuilder rect) {
    const Vec2 signSize(LogoSize.x, 230);
    // The pivot at the feet makes the mascot sway from there. It stands at 200 and the sign, added
    // after it, reaches 230, which hides the feet.
    const UiBuilder mascot = rect.Child("Mascot").Pivot(Anchor::Bottom).Place(Anchor::Bottom, {0, 200}, Vec2(540));
    Sways(MascotPicture(mascot), 3);
    const UiBuilder sign = rect.Child("Sign").Place(Anchor::Bottom, {0, signSize.y / 2}, signSize);
    sign.Shows(Sprites::Glossy(Hues::Red, signSize.y, 72));
    sign.Child("Name")
        .Inset({50, Sprites::LipOf(signSize.y), 50, 0})
        .Says(StationName, LabelStyle(Hues::Red, 150).OnOneLine());
    return rect;
}

UiBuilder RoadsidePicture(UiBuilder rect) {
    static const SpritePtr roadside = drawing("brand_roadside", 1000);
    return rect.Shows(roadside);
}

UiBuilder CloudPicture(UiBuilder rect) {
    static const SpritePtr cloud = drawing("brand_cloud", 320);
    return rect.ShowsIcon(cloud);
}

UiBuilder Wash(UiBuilder rect, Color bottom, Color top) {
    constexpr float Side = 64;
    // Both colours are in the name, so each pair gets its own shared sprite.
    const std::string name = "Wash " + NameOf({.Top = top, .Bottom = bottom});
    const SpriteFrame frame{.Size = Vec2(Side), .Overhang = Insets::All(2)};
    return rect.Shows(SharedSprite(name, frame, [=](Painter& painter) {
        // The circle's radius is 64 while the frame's corners lie about 45 from the middle, so no
        // round edge shows.
        painter.Fill(FlatShape::Circle({0, 0}, Side), VerticalGradient(-Side / 2, bottom, Side / 2, top));
    }));
}

} // namespace Pellbrook::Content
