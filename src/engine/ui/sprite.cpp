/*
 * Implements the two kinds of sprite behind the factory functions: one makes a bitmap once and
 * reduces it by averaging, the other paints its shapes again at whatever resolution is wanted.
 * Pixels returns the picture in one go, while PixelsInParts returns a function to be called until
 * it yields a bitmap.
 */
#include "engine/ui/sprite.h"

#include "engine/ui/painter.h"

namespace Engine {

namespace {

// Weights the colour by alpha, so that clear pixels add nothing to a mean, and scales to 0 to 1:
// pure red with an alpha of 51 becomes (0.2, 0, 0, 0.2).
Vec4 premultiplied(Pixel pixel) {
    return Vec4(pixel.r, pixel.g, pixel.b, 255) * (static_cast<float>(pixel.a) / (255 * 255));
}

// Dividing by the summed alpha cancels both the alpha and the area weights, so the mean alpha has
// to come separately. A sum with no alpha has no colour to recover.
Color straight(Vec4 sum, float alpha) {
    return sum.a > 0 ? Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, alpha} : Colors::Clear;
}

/// Each new pixel is the mean of the area that it covers.
Bitmap shrunk(const Bitmap& source, int factor) {
    // Rounds up, so a source 10 wide at factor 4 gives 3 pixels, each spanning 10 / 3 source
    // pixels rather than 4.
    Bitmap result((source.Size() + factor - 1) / factor);
    const Vec2 step = Vec2(source.Size()) / Vec2(result.Size());
    for (int y = 0; y < result.Height(); ++y) {
        for (int x = 0; x < result.Width(); ++x) {
            const Vec2 low = Vec2(x, y) * step;
            const Vec2 high = low + step;
            // Float rounding could carry the last pixel's far edge past the source, so the end is
            // clamped.
            const Vec2i end = glm::min(Vec2i(glm::ceil(high)), source.Size());
            Vec4 sum{};
            for (int row = static_cast<int>(low.y); row < end.y; ++row) {
                for (int column = static_cast<int>(low.x); column < end.x; ++column) {
                    // The overlap of the two pixels along each axis: with a step of 10 / 3, the
                    // first new pixel takes columns 0 to 2 whole and a third of column 3.
                    const Vec2 covered = glm::min(Vec2(column, row) + 1.0f, high) - glm::max(Vec2(column, row), low);
                    sum += premultiplied(source.At(column, row)) * (covered.x * covered.y);
                }
            }
            result.At(x, y) = Pixel::From(straight(sum, sum.a / (step.x * step.y)));
        }
    }
    return result;
}

/// Makes its picture once, and shrinks that.
class PictureSprite : public Sprite {
public:
    PictureSprite(Vec2 size, std::function<Bitmap()> makePixels)
        : Sprite({.Size = size}), _makePixels(std::move(makePixels)) {}

    float PixelWidth() const override { return static_cast<float>(picture().Width()); }
    Bitmap Pixels(int reduction) const override { return reduction > 1 ? shrunk(picture(), reduction) : picture(); }

private:
    // PixelWidth comes through here too, so merely asking for the width makes the picture.
    const Bitmap& picture() const {
        if (!_picture) {
            _picture = _makePixels();
        }
        return *_picture;
    }

    std::function<Bitmap()> _makePixels;
    mutable std::optional<Bitmap> _picture;
};

/// Paints only as finely as is asked for.
class PaintedSprite : public Sprite {
public:
    PaintedSprite(const SpriteFrame& frame, std::function<void(Painter&)> paint, float pixelsPerUnit)
        : Sprite(frame),
          _area{-frame.Size / 2.0f - frame.Overhang.Low(), frame.Size / 2.0f + frame.Overhang.High()},
          _paint(std::move(paint)),
          _pixelsPerUnit(pixelsPerUnit) {}

    float PixelWidth() const override { return _area.Size().x * _pixelsPerUnit; }

    Bitmap Pixels(int reduction) const override {
        Painter painter(_area, _pixelsPerUnit / static_cast<float>(reduction));
        _paint(painter);
        return std::move(painter).Finish();
    }

    /// Paints a band of rows at a time: every shape again, over those rows only.
    std::function<std::optional<Bitmap>()> PixelsInParts(int reduction, int pixelsAPart) const override {
        auto painter = std::make_shared<Painter>(_area, _pixelsPerUnit / static_cast<float>(reduction));
        // At 16384 pixels a part, a picture 100 wide gets 163 rows. The inner limit avoids
        // dividing by zero; the outer one ensures that every call advances.
        const int rowsAPart = std::max(1, pixelsAPart / std::max(1, painter->Width()));
        return [this, painter, rowsAPart, next = 0]() mutable -> std::optional<Bitmap> {
            painter->OnlyRows(next, next + rowsAPart);
            // Runs once for every band, so the paint function must paint the same shapes each time
            // or the bands will not match.
            _paint(*painter);
            next += rowsAPart;
            if (next < painter->Height()) {
                return std::nullopt;
            }
            // This empties the painter, so the function must not be called again once it has given
            // the picture.
            return std::move(*painter).Finish();
        };
    }

private:
    Rect _area;
    std::function<void(Painter&)> _paint;
    float _pixelsPerUnit;
};

} // namespace

std::function<std::optional<Bitmap>()> Sprite::PixelsInParts(int reduction, int /*pixelsAPart*/) const {
    return [this, reduction] { return std::optional<Bitmap>(Pixels(reduction)); };
}

SpritePtr MakeSprite(Vec2 size, std::function<Bitmap()> makePixels) {
    return std::make_shared<const PictureSprite>(size, std::move(makePixels));
}

SpritePtr PaintSprite(const SpriteFrame& frame, std::function<void(Painter&)> paint, float pixelsPerUnit) {
    return std::make_shared<const PaintedSprite>(frame, std::move(paint), pixelsPerUnit);
}

} // namespace Engine
