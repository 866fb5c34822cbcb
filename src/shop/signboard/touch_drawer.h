#pragma once

#include "core/game.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/raw_image.h"

namespace Pellbrook::Signboard {

/// A rectangle of texels.
struct Brush {
    int Width = 10;
    int Height = 10;
    Engine::Color Color{1, 0, 0, 1};

    /// True when it has set a texel.
    bool Stamp(Texture& texture, Vec2 center) const;

    /// Stamps once a texel from `current` back towards `previous`, which the segment before has covered. True when the
    /// last stamp has set a texel.
    bool StampSegment(Texture& texture, Vec2 previous, Vec2 current) const;
};

struct TouchDrawerFields {
    /// Its pivot is its lower left corner, its units are texels, and its tint is the background.
    Ref<RawImage> _image;
    Brush _brush;
};

/// Paints the finger's strokes on its image.
class TouchDrawer : public Authored<TouchDrawerFields>, public PointerHandler {
public:
    using Brush = Signboard::Brush;

    /// These need the texture, which is made on its first frame.
    void Fill(Color color) { _texture->Fill(color); }
    void Clear() { Fill(_imageColor); }
    const Bitmap& Drawing() const { return _texture->Pixels(); }

    void OnPointerEnter(const PointerEvent& /*event*/) override { _hasBeenTouched = true; }

private:
    void OnFirstFrame() override;
    void OnUpdate() override;

    Color _imageColor;
    TexturePtr _texture;
    bool _hasBeenTouched = false;
    /// The last point of the stroke that is under way.
    std::optional<Vec2> _strokeEnd;
};

} // namespace Pellbrook::Signboard
