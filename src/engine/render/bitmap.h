#pragma once

#include "engine/math/color.h"
#include "engine/math/scalar.h"
#include "engine/math/vector.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

/// An sRGB colour with straight alpha, one byte to a channel.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Pixel From(Color color);
    Color ToColor() const;
    /// Lays a colour over this one, as far as its alpha says.
    void Cover(Color color);
    bool operator==(const Pixel&) const = default;
};

// Here, where they are inlined: painting turns every texel it touches into a colour and back.
inline Pixel Pixel::From(Color color) {
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

inline Color Pixel::ToColor() const {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

/// The pixels from `Min` up to, but not including, `Max`.
struct PixelRect {
    Vec2i Min;
    Vec2i Max;

    Vec2i Size() const { return Max - Min; }
    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
    PixelRect Intersection(const PixelRect& other) const;
    PixelRect Union(const PixelRect& other) const;
    bool operator==(const PixelRect&) const = default;
};

/// A picture in main memory. As on the screen, (0, 0) is the bottom left corner and y runs up.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(Vec2i size, Color fill = Colors::Clear);

    /// Nothing when the bytes are not a PNG picture.
    static std::optional<Bitmap> DecodePng(std::span<const std::uint8_t> bytes);

    /// Draws an SVG document as large as fits in `size`, keeping its shape. Raises when the text is not SVG.
    static Bitmap FromSvg(std::string_view document, Vec2i size);

    std::vector<std::uint8_t> EncodePng() const;

    /// Raises when the file cannot be written.
    void SavePng(const std::filesystem::path& path) const;

    Vec2i Size() const { return _size; }
    int Width() const { return _size.x; }
    int Height() const { return _size.y; }
    PixelRect Area() const { return {{0, 0}, _size}; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < _size.x && y < _size.y; }

    /// The position must lie inside the picture.
    Pixel& At(int x, int y) { return _pixels[offset(x, y)]; }
    Pixel At(int x, int y) const { return _pixels[offset(x, y)]; }

    /// Row after row, the bottom one first.
    std::span<Pixel> Pixels() { return _pixels; }
    std::span<const Pixel> Pixels() const { return _pixels; }

    void Fill(Color color);

    /// Replaces pixels with those of `source`, whose bottom left corner goes to `corner`. What sticks out is cut off.
    void Paste(const Bitmap& source, Vec2i corner);

    bool operator==(const Bitmap&) const = default;

private:
    std::size_t offset(int x, int y) const { return static_cast<std::size_t>(y) * _size.x + x; }

    Vec2i _size;
    std::vector<Pixel> _pixels;
};

} // namespace Engine
