#pragma once

#include "engine/render/bitmap.h"

#include <functional>
#include <memory>
#include <optional>

namespace Engine {

/// Widths along the four sides of a rectangle.
struct Insets {
    float Left = 0;
    float Bottom = 0;
    float Right = 0;
    float Top = 0;

    static constexpr Insets All(float width) { return {width, width, width, width}; }
    static constexpr Insets Symmetric(float sides, float ends) { return {sides, ends, sides, ends}; }

    Vec2 Low() const { return {Left, Bottom}; }
    Vec2 High() const { return {Right, Top}; }
    bool operator==(const Insets&) const = default;
};

/// How a sprite's pixels lie on the rectangle that shows it. All in UI units.
struct SpriteFrame {
    Vec2 Size{}; ///< The rectangle it is drawn for.
    /// The edges that keep their size while the middle stretches. With none the whole picture stretches.
    Insets Border;
    /// How far the picture reaches beyond the rectangle: room for outlines and shadows.
    Insets Overhang;
};

/// A picture for the UI. Its pixels, of any resolution, are made when it is first drawn, so a run that draws nothing
/// pays nothing for it. It never changes and may be kept for the whole process.
class Sprite {
public:
    explicit Sprite(const SpriteFrame& frame) : _frame(frame) {}
    virtual ~Sprite() = default;

    const SpriteFrame& Frame() const { return _frame; }
    Vec2 Size() const { return _frame.Size; }

    /// At its full resolution.
    virtual float PixelWidth() const = 0;
    /// The picture at one `reduction`th of its full resolution.
    virtual Bitmap Pixels(int reduction = 1) const = 0;
    /// `Pixels(reduction)` made a part at a time, for work spread over frames: each call of the painting does about
    /// `pixelsAPart` pixels more, and the last gives the picture. A sprite that cannot be parted makes it in one call.
    /// The painting uses the sprite, which must outlive it.
    virtual std::function<std::optional<Bitmap>()> PixelsInParts(int reduction, int pixelsAPart) const;

private:
    SpriteFrame _frame;
};

using SpritePtr = std::shared_ptr<const Sprite>;

/// A plain picture whose natural size is `size` UI units.
SpritePtr MakeSprite(Vec2 size, std::function<Bitmap()> makePixels);

class Painter;

/// A picture painted from shapes. The painter's origin is the centre of the frame's rectangle.
SpritePtr PaintSprite(const SpriteFrame& frame, std::function<void(Painter&)> paint, float pixelsPerUnit = 1);

} // namespace Engine
