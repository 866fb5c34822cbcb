/*
 * Turns a sprite into textured polygons for a canvas batch. The drawn area is settled first, then
 * cut into nine patches, and each patch is clipped to the regions that the fill leaves visible.
 * Drawing and readying go through the same area and slicing steps, so both ask the atlas for the
 * same sprite at the same shrinkage. A change to one of those two paths must be made in the other
 * as well.
 */
#include "engine/ui/image.h"

#include "engine/math/scalar.h"
#include "engine/ui/canvas_batch.h"
#include "engine/ui/ui_atlas.h"

namespace Engine {

namespace {

using Polygon = std::vector<DrawVertex>;

/// The side of a line that its normal points to.
struct HalfPlane {
    Vec2 Point;
    Vec2 Normal;
};

/// What several half planes have in common.
using Region = std::vector<HalfPlane>;

/// The four lines each way that cut a sprite into nine: where they lie on the rectangle, and on the picture in 0..1.
struct Slices {
    std::array<Vec2, 4> Positions;
    std::array<Vec2, 4> Fractions;
    float PictureWidth; ///< In units, with its middle unstretched.
};

// Made on first use and kept for good, so callers may hold the reference, and all images without a
// sprite share it.
const SpritePtr& plainWhite() {
    static const SpritePtr white = MakeSprite({1, 1}, [] { return Bitmap({1, 1}, Colors::White); });
    return white;
}

// Takes the smaller of the two scales and centres the result: a square shape of 50 in an area of
// 200 by 100 has room (4, 2), so it becomes 100 by 100.
Rect fitted(const Rect& area, Vec2 shape) {
    const Vec2 room = area.Size() / shape;
    const Vec2 half = shape * std::min(room.x, room.y) / 2.0f;
    return {area.Center() - half, area.Center() + half};
}

Slices slice(const SpriteFrame& frame, const Rect& area) {
    const Vec2 borders = frame.Border.Low() + frame.Border.High();
    // Borders that do not fit shrink both ways alike, so that round corners stay round.
    const Vec2 room = area.Size() / glm::max(borders, 1e-3f);
    // Without borders the picture stretches freely. With them the scale never exceeds 1: borders
    // of 30 in a width of 15 are halved, and those of 10 in a width of 100 keep their size.
    const Vec2 scale = frame.Border == Insets{} ? area.Size() / frame.Size : Vec2(std::min({room.x, room.y, 1.0f}));
    const Vec2 picture = frame.Size + frame.Overhang.Low() + frame.Overhang.High();
    // The outer lines lie beyond the rectangle by the overhang, and the inner ones where the
    // borders end. The fractions are measured on the picture including its overhang.
    return {{area.Min - frame.Overhang.Low() * scale, area.Min + frame.Border.Low() * scale,
             area.Max - frame.Border.High() * scale, area.Max + frame.Overhang.High() * scale},
            {Vec2(0), (frame.Overhang.Low() + frame.Border.Low()) / picture,
             1.0f - (frame.Overhang.High() + frame.Border.High()) / picture, Vec2(1)},
            picture.x * std::max(scale.x, scale.y)};
}

// Takes the lower angle as the start, so that a negative sweep works too: from 90 with a sweep of
// -90, the halves are 0 to 45 and 45 to 90.
std::vector<Region> wedge(Vec2 center, float startAngle, float sweep) {
    const auto leftOf = [](float degrees) { return Vec2(-std::sin(Radians(degrees)), std::cos(Radians(degrees))); };
    const auto sector = [&](float from, float to) { return Region{{center, leftOf(from)}, {center, -leftOf(to)}}; };
    // In two halves, since a wedge of more than half a turn is not convex.
    const float first = std::min(startAngle, startAngle + sweep);
    const float half = std::abs(sweep) / 2;
    return {sector(first, first + half), sector(first + half, first + 2 * half)};
}

// The image is drawn once for each region returned, so regions must not overlap. An empty region
// cuts nothing, which also serves the growing fill, whose area has already been narrowed.
std::vector<Region> filledRegions(const ImageFill& fill, float amount, const Rect& area) {
    const Vec2 reached = area.Min + area.Size() * amount;
    if (fill.Kind == FillKind::Radial && amount < 1) {
        return wedge(area.Min + area.Size() * fill.Center, fill.StartAngle, fill.Sweep * amount);
    }
    if (fill.Kind == FillKind::Rightwards && amount < 1) {
        return {Region{{reached, {-1, 0}}}};
    }
    if (fill.Kind == FillKind::Upwards && amount < 1) {
        return {Region{{reached, {0, -1}}}};
    }
    return {Region{}};
}

// Walks round the outline, keeping the corners on the normal's side and adding one where an edge
// crosses the line. An empty polygon stays empty.
Polygon clipped(const Polygon& polygon, const HalfPlane& side) {
    const auto depth = [&side](const DrawVertex& corner) {
        return glm::dot(Vec2(corner.Position) - side.Point, side.Normal);
    };
    Polygon kept;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const DrawVertex& from = polygon[index];
        const DrawVertex& to = polygon[(index + 1) % polygon.size()];
        if (depth(from) >= 0) {
            kept.push_back(from);
        }
        if ((depth(from) >= 0) != (depth(to) >= 0)) {
            // The share of the way to the crossing: depths of 3 and -1 give 0.75.
            const float t = depth(from) / (depth(from) - depth(to));
            kept.push_back({Lerp(from.Position, to.Position, t), Lerp(from.Uv, to.Uv, t), from.Tint});
        }
    }
    return kept;
}

std::vector<Polygon> patches(const Slices& slices, const Rect& uv, Color tint) {
    const auto corner = [&](int column, int row) {
        const Vec2 fraction(slices.Fractions[column].x, slices.Fractions[row].y);
        return DrawVertex{
            {slices.Positions[column].x, slices.Positions[row].y, 0}, uv.Min + uv.Size() * fraction, tint};
    };
    std::vector<Polygon> quads;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Vec3 size = corner(column + 1, row + 1).Position - corner(column, row).Position;
            // Lines that coincide leave patches without size, so a sprite with neither borders nor
            // overhang yields just the middle one.
            if (size.x > 0 && size.y > 0) {
                quads.push_back({corner(column, row), corner(column, row + 1), corner(column + 1, row + 1),
                                 corner(column + 1, row)});
            }
        }
    }
    return quads;
}

} // namespace

void Image::SetFillAmount(float amount) {
    _fillAmount = Clamp01(amount);
}

std::optional<Rect> Image::drawnArea(const CanvasBatch& batch, const Sprite& sprite) const {
    const float amount = _fill.Kind == FillKind::Whole ? 1 : _fillAmount;
    Rect area = _keepsShape ? fitted(batch.Area(), sprite.Size()) : batch.Area();
    // Narrowed after fitting, so that the amount is a share of the fitted width.
    if (_fill.Kind == FillKind::Growing) {
        area.Max.x = Lerp(area.Min.x, area.Max.x, amount);
    }
    // Returning nothing here also keeps empty areas out of the divisions that follow.
    if (amount <= 0 || area.Size().x <= 0 || area.Size().y <= 0) {
        return std::nullopt;
    }
    return area;
}

void Image::Draw(CanvasBatch& batch) {
    const SpritePtr& sprite = _sprite ? _sprite : plainWhite();
    const std::optional<Rect> drawn = drawnArea(batch, *sprite);
    if (!drawn) {
        return;
    }
    const Rect& area = *drawn;
    const float amount = _fill.Kind == FillKind::Whole ? 1 : _fillAmount;
    const Slices slices = slice(sprite->Frame(), area);
    // Sprite pixels for each pixel drawn: 200 across a picture 50 units wide at 2 pixels per unit
    // gives 2.
    const float shrinkage = sprite->PixelWidth() / (slices.PictureWidth * batch.PixelsPerUnit());
    const AtlasRegion picture = UiAtlas::Find(sprite, shrinkage, batch.IsGreyed());
    // Alpha is left out of the comparison, so a translucent white also passes unchanged.
    const Color tint = batch.IsGreyed() && _tint.WithAlpha(1) != Colors::White ? Greyed(_tint) : _tint;
    for (const Region& region : filledRegions(_fill, amount, area)) {
        // The patches are built anew for each region, since clipping overwrites them.
        for (Polygon& patch : patches(slices, picture.Uv, tint)) {
            for (const HalfPlane& side : region) {
                patch = clipped(patch, side);
            }
            if (!patch.empty()) {
                batch.AddPicture({.Picture = picture.Page}, patch);
            }
        }
    }
}

std::function<void()> Image::Readying(const CanvasBatch& batch) {
    const SpritePtr& sprite = _sprite ? _sprite : plainWhite();
    const std::optional<Rect> area = drawnArea(batch, *sprite);
    if (!area) {
        return {};
    }
    // A sprite's width in pixels may be known only once it is made, so that is left to the work too.
    const float pixelWidth = slice(sprite->Frame(), *area).PictureWidth * batch.PixelsPerUnit();
    // Captures values only, neither the image nor the batch, as the work may run after both have
    // changed. The width is the same product that `Draw` divides by, so the shrinkage comes out
    // equal.
    return [sprite, pixelWidth, isGreyed = batch.IsGreyed()] {
        UiAtlas::Ready(sprite, sprite->PixelWidth() / pixelWidth, isGreyed);
    };
}

} // namespace Engine
