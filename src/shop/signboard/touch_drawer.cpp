/*
 * Turns the finger's movement over an image into coloured rectangles on a texture. The first frame
 * replaces the image's plain tint with a texture of the same size and colour; later updates stamp
 * the brush along the line from the last point to the present one. A frame without a point ends
 * the stroke.
 */
#include "shop/signboard/touch_drawer.h"

#include "engine/input/pointer.h"
#include "services/device/haptics.h"

namespace Pellbrook::Signboard {

bool Brush::Stamp(Texture& texture, Vec2 center) const {
    const Vec2 corner = center - Vec2(Width, Height) * 0.5f;
    const Vec2i first(corner);
    const Vec2i last(corner + Vec2(Width - 1, Height - 1));
    // The far edge is exclusive, hence the added 1: a width of 10 centred on 20 covers 15 to 24,
    // and the loop stops before 25. Centred on 2 it is clipped to 0 to 6.
    const PixelRect area = PixelRect{first, last + 1}.Intersection(texture.Pixels().Area());
    if (area.IsEmpty()) {
        return false;
    }
    Bitmap& pixels = texture.Edit(area);
    const Pixel paint = Pixel::From(Color);
    for (int y = area.Min.y; y < area.Max.y; ++y) {
        std::fill_n(&pixels.At(area.Min.x, y), area.Size().x, paint);
    }
    return true;
}

bool Brush::StampSegment(Texture& texture, Vec2 previous, Vec2 current) const {
    const Vec2 direction = Normalized(previous - current);
    // Equal points give a count of 0, so their meaningless direction goes unused.
    const int count = static_cast<int>(glm::distance(previous, current));
    bool hasPainted = false;
    for (int step = 0; step < count; ++step) {
        hasPainted = Stamp(texture, current + direction * static_cast<float>(step));
    }
    return hasPainted;
}

void TouchDrawer::OnFirstFrame() {
    _imageColor = _image->Tint();
    _texture = MakeTexture(Bitmap(Vec2i(_image->Rectangle()->Size()), _imageColor));
    _image->SetTexture(_texture);
    // The texture now holds the colour, and the old tint would be multiplied into it a second
    // time.
    _image->SetTint(Colors::White);
}

void TouchDrawer::OnUpdate() {
    const bool isPainting = _hasBeenTouched && Pointer::IsHeld();
    const std::optional<Vec2> point = isPainting ? _image->Rectangle()->FromScreen(Pointer::Position()) : std::nullopt;
    // A fresh press must not be joined to the stroke before, even if no update fell between the
    // release and the press.
    if (point && _strokeEnd && !Pointer::WentDown() && _brush.StampSegment(*_texture, *_strokeEnd, *point)) {
        Haptics::Play(HapticPattern::Selection);
    }
    _strokeEnd = point;
}

} // namespace Pellbrook::Signboard
