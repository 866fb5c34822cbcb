#include "engine/ui/sprite.h"

#include "engine/ui/painter.h"

namespace Engine {

Sprite::Sprite(const SpriteFrame& frame, std::function<Bitmap()> makePixels)
    : _frame(frame), _makePixels(std::move(makePixels)) {}

const Bitmap& Sprite::Pixels() const {
    std::call_once(_isMade, [this] { _pixels = _makePixels(); });
    return _pixels;
}

SpritePtr MakeSprite(Vec2 size, std::function<Bitmap()> makePixels) {
    return std::make_shared<const Sprite>(SpriteFrame{.Size = size}, std::move(makePixels));
}

SpritePtr PaintSprite(const SpriteFrame& frame, std::function<void(Painter&)> paint, float pixelsPerUnit) {
    const Rect area{-frame.Size / 2.0f - frame.Overhang.Low(), frame.Size / 2.0f + frame.Overhang.High()};
    return std::make_shared<const Sprite>(frame, [area, pixelsPerUnit, paint = std::move(paint)] {
        Painter painter(area, pixelsPerUnit);
        paint(painter);
        return std::move(painter).Finish();
    });
}

} // namespace Engine
