/*
 * Draws the flat pictures, the logo and the lettering that signs show, and the badges that carry
 * them. Small helpers turn bars, rings and bands into polygons, from which the pictograms are put
 * together as seen from -Z. `PictogramShape`, `Logo` and `Lettering` then turn flat shapes round
 * to face +Z, and the badges set them at `BadgeFace`, just ahead of the board.
 */
#include "content/station/models/brand.h"

#include "content/palette.h"
#include "engine/mesh/kit.h"
#include "engine/text/fonts.h"
#include "engine/text/lettering.h"

namespace Pellbrook::Content::Station {

using namespace Engine;

namespace {

// Flat shapes face -Z as made. After this half turn they read correctly from +Z, where +X is on
// the reader's left, so rows on a badge start at +X.
constexpr Vec3 FaceFront{0, 180, 0};

Shape bar(Vec2 center, Vec2 size) {
    // The corner radius stays under half of the shorter side, so that opposite corners never meet.
    return Polygon(Shifted(RoundedRectangle(size, std::min(size.x, size.y) * 0.45f, 3), center));
}

Shape ring(Vec2 center, float radius, float width) {
    return Polygon(Shifted(Circle(radius, 16), center), {Shifted(Circle(radius - width, 16), center)});
}

// Runs along the outer arc and back along the inner one, which closes the outline without a hole.
// `radius` is the outer edge: 0.33 with a width of 0.1 has its inner edge at 0.23.
Shape band(Vec2 center, float radius, float width, float fromDegrees, float toDegrees) {
    return Polygon(
        Joined({Arc(center, radius, fromDegrees, toDegrees), Arc(center, radius - width, toDegrees, fromDegrees)}));
}

void addBasket(Model& picture) {
    const auto slot = [](float x) { return Shifted(RoundedRectangle({0.08f, 0.26f}, 0.035f, 2), {x, -0.2f}); };
    // The slots are holes, so whatever is behind the picture shows through them. They span y from
    // -0.33 to -0.07, inside the basket's -0.44 to 0.05.
    picture.Add(Polygon(RoundCorners({{-0.45f, 0.05f}, {-0.34f, -0.44f}, {0.34f, -0.44f}, {0.45f, 0.05f}}, 0.08f, 2),
                        {slot(-0.19f), slot(0), slot(0.19f)}));
    picture.Add(bar({0, 0.07f}, {1.04f, 0.14f}));
    picture.Add(band({0, 0.12f}, 0.33f, 0.1f, 0, 180));
}

void addBubbles(Model& picture) {
    picture.Add(ring({-0.16f, -0.12f}, 0.32f, 0.09f));
    picture.Add(ring({0.26f, 0.26f}, 0.2f, 0.075f));
    picture.Add(Polygon(Shifted(Circle(0.1f, 10), {0.36f, -0.24f})));
    picture.Add(Polygon(Shifted(Circle(0.07f, 10), {-0.2f, 0.36f})));
}

void addCar(Model& picture) {
    const Outline body{{-0.56f, -0.24f}, {0.56f, -0.24f}, {0.56f, 0.04f},  {0.32f, 0.1f},
                       {0.18f, 0.38f},   {-0.34f, 0.38f}, {-0.44f, 0.08f}, {-0.56f, 0.04f}};
    const Outline glass{{-0.32f, 0.09f}, {0.2f, 0.09f}, {0.11f, 0.28f}, {-0.26f, 0.28f}};
    picture.Add(Polygon(RoundCorners(body, 0.08f, 2), {glass}));
    picture.Add(Polygon(Circle(0.15f, 12))).At({0.3f, -0.25f, 0}).MirroredX();
}

void addSpanner(Model& picture) {
    Model spanner;
    spanner.Add(bar({0, -0.19f}, {0.2f, 0.76f}));
    // Sweeps 290 degrees and leaves a gap of 70, from 55 to 125, as the open jaw at the top. The
    // handle ends at y = 0.19, inside the band, whose inner edge is at 0.34 - 0.11 = 0.23 there,
    // so it does not poke into the opening.
    spanner.Add(band({0, 0.34f}, 0.27f, 0.16f, 125, 415));
    picture.Add(std::move(spanner)).Turned({0, 0, -45});
}

void addCup(Model& picture) {
    picture.Add(Polygon(Joined({{{0.26f, 0.14f}, {-0.38f, 0.14f}}, Arc({-0.06f, -0.02f}, 0.32f, 190, 350)})));
    picture.Add(band({0.27f, -0.04f}, 0.18f, 0.08f, -110, 100));
    picture.Add(bar({-0.04f, -0.42f}, {0.84f, 0.09f}));
    picture.Add(bar({-0.24f, 0.33f}, {0.08f, 0.22f})).Repeated(3, {0.18f, 0, 0});
}

void addBolt(Model& picture) {
    picture.Add(
        Polygon({{0.16f, 0.5f}, {-0.32f, -0.08f}, {-0.04f, -0.08f}, {-0.16f, -0.5f}, {0.32f, 0.1f}, {0.04f, 0.1f}}));
}

} // namespace

Model PictogramShape(Pictogram pictogram) {
    Model picture;
    switch (pictogram) {
    case Pictogram::Basket:
        addBasket(picture);
        break;
    case Pictogram::Bubbles:
        addBubbles(picture);
        break;
    case Pictogram::Car:
        addCar(picture);
        break;
    case Pictogram::Spanner:
        addSpanner(picture);
        break;
    case Pictogram::Cup:
        addCup(picture);
        break;
    case Pictogram::Bolt:
        addBolt(picture);
        break;
    }
    Model facingFront;
    // Left without paint, so that the caller's `Painted` colours it.
    facingFront.Add(std::move(picture)).Turned(FaceFront).Glowing(0.6f).Shaded(0);
    return facingFront;
}

Model Logo(float radius) {
    Model logo;
    logo.Add(Extrusion(Drop(radius), radius * 0.3f, radius * 0.1f))
        .At({0, -radius * 0.32f, 0})
        .Painted({Palette::Amber, 0.8f, 0.25f, 0.3f});
    // The highlight lies at 0.18 radii, ahead of the drop's front at half of its 0.3 depth.
    logo.Add(Polygon(Ellipse(Vec2(0.15f, 0.28f) * radius, 10)))
        .Turned(FaceFront)
        .At({radius * 0.42f, -radius * 0.2f, radius * 0.18f})
        .Painted({Palette::White, 0, 0.6f, 0});
    return logo;
}

Model Lettering(std::string_view text, float size, Color color, float maxWidth) {
    Model lettering;
    lettering.Add(LetteringMesh(Fonts::For("en"), text, {.Size = size, .MaxWidth = maxWidth, .Tint = color}))
        .Turned(FaceFront);
    return lettering;
}

Model Badge(Vec2 size, Color paint) {
    constexpr float Rim = 0.13f;
    Model badge;
    // The coloured plate's front is at 0.105 + 0.08 = 0.185, ahead of the white plate's 0.13 and
    // 0.015 behind `BadgeFace`, so that pictures set there do not flicker against it. Taking `Rim`
    // off the corner radius as well keeps the rim equally wide round the corners.
    badge.Add(Plate(size - 2 * Rim, size.y * 0.46f - Rim, 0.16f))
        .At({0, 0, BadgeFace - 0.095f})
        .Painted({paint, 0.4f, 0.2f});
    badge.Add(Plate(size, size.y * 0.46f, 0.26f)).Painted({Palette::White, 0.3f, 0.2f});
    return badge;
}

Model PictogramBadge(Color paint, std::initializer_list<Pictogram> pictograms) {
    constexpr float Step = 1.2f;
    // Counts the gaps between pictograms, so the list needs at least one. Two give a span of 1.2,
    // a board 3.1 wide and places at x = 0.6 and -0.6.
    const float span = Step * static_cast<float>(pictograms.size() - 1);
    Model badge = Badge({span + 1.9f, 1.5f}, paint);
    float x = span / 2;
    for (const Pictogram pictogram : pictograms) {
        badge.Add(PictogramShape(pictogram)).At({x, 0, BadgeFace}).Scaled(0.95f).Painted(Palette::White);
        x -= Step;
    }
    return badge;
}

Model NameBadge() {
    Model badge = Badge({5.1f, 1.3f}, Palette::Red);
    badge.Add(Logo(0.27f)).At({1.85f, 0, BadgeFace});
    // At most 3.45 wide, the name ends at x = -0.33 + 1.725 = 1.395, clear of the logo, which
    // starts at 1.85 - 0.27 = 1.58.
    badge.Add(Lettering(StationName, 0.76f, Palette::White, 3.45f)).At({-0.33f, 0, BadgeFace});
    return badge;
}

} // namespace Pellbrook::Content::Station
