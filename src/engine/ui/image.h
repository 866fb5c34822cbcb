#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

#include <optional>

namespace Engine {

enum class FillKind {
    Whole,
    Rightwards, ///< Cut off on the right.
    Upwards,    ///< Cut off at the top.
    Growing,    ///< Narrowed from the right, so that a bar keeps its round end.
    Radial,     ///< A wedge.
};

/// Which part of an image its fill amount shows.
struct ImageFill {
    FillKind Kind = FillKind::Whole;
    // The wedge: degrees are anticlockwise from +X. By default it runs like a clock.
    Vec2 Center = Anchor::Center;
    float StartAngle = 90;
    float Sweep = -360;

    /// Runs from the left over the top to the right, round the middle of the bottom edge.
    static ImageFill HalfCircle() { return {FillKind::Radial, Anchor::Bottom, 180, -180}; }
};

struct ImageFields {
    SpritePtr _sprite;
    ImageFill _fill;
    float _fillAmount = 1;
    bool _keepsShape = false; ///< Fits the sprite inside the rectangle instead of stretching it.
};

/// Shows a sprite times its tint; with no sprite, the plain tint.
class Image : public Authored<ImageFields, Graphic> {
public:
    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }

    float FillAmount() const { return _fillAmount; }
    /// Kept within 0..1.
    void SetFillAmount(float amount);

    void Draw(CanvasBatch& batch) override;
    std::function<void()> Readying(const CanvasBatch& batch) override;

private:
    /// Where it is drawn in the batch's rectangle, or nothing when nothing of it shows.
    std::optional<Rect> drawnArea(const CanvasBatch& batch, const Sprite& sprite) const;
};

} // namespace Engine
