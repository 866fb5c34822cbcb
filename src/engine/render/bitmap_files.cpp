/*
 * Turns PNG and SVG data into bitmaps and bitmaps into PNG data by way of SDL surfaces. Surfaces
 * run from the top down and bitmaps from the bottom up, so the copies in both directions go
 * through one helper that flips the rows. Encoding writes into a vector in memory, which saving
 * then puts into a file.
 */
#include "engine/base/error.h"
#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <cstring>
#include <fstream>

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// Takes null as well, for which a unique_ptr does not call its deleter, so a failed load can be
// passed straight in.
Surface own(SDL_Surface* surface) {
    return {surface, &SDL_FreeSurface};
}

// The stream reads the caller's memory without copying it, so that memory must outlive the stream.
Stream readFrom(const void* data, std::size_t size) {
    return {SDL_RWFromConstMem(data, static_cast<int>(size)), &SDL_RWclose};
}

/// A surface keeps its top row first.
void* rowOf(const SDL_Surface& surface, int y) {
    // In a surface of 4 rows, bitmap row 0 is surface row 3. The pitch may be more than the width
    // in bytes, so rows are copied one at a time.
    return static_cast<std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(surface.h - 1 - y) * surface.pitch;
}

std::optional<Bitmap> toBitmap(const Surface& loaded) {
    // RGBA32 means the bytes r, g, b, a in this order on any machine, which is the layout of Pixel
    // and lets whole rows be copied.
    const Surface surface = own(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!surface || surface->w == 0) {
        return std::nullopt;
    }
    Bitmap bitmap({surface->w, surface->h});
    for (int y = 0; y < surface->h; ++y) {
        std::memcpy(&bitmap.At(0, y), rowOf(*surface, y), surface->w * sizeof(Pixel));
    }
    return bitmap;
}

Surface toSurface(const Bitmap& bitmap) {
    Surface surface =
        own(SDL_CreateRGBSurfaceWithFormat(0, bitmap.Width(), bitmap.Height(), 32, SDL_PIXELFORMAT_RGBA32));
    const auto width = static_cast<std::size_t>(bitmap.Width());
    for (int y = 0; surface && width > 0 && y < bitmap.Height(); ++y) {
        std::memcpy(rowOf(*surface, y), &bitmap.Pixels()[y * width], width * sizeof(Pixel));
    }
    return surface;
}

/// A stream that can only be appended to.
SDL_RWops writeTo(std::vector<std::uint8_t>& bytes) {
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    // SDL takes a plain function pointer, so the lambda cannot capture the vector and finds it
    // through the stream. Returning the full count reports that everything was written.
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        auto& output = *static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1);
        const auto* first = static_cast<const std::uint8_t*>(data);
        output.insert(output.end(), first, first + size * count);
        return count;
    };
    return stream;
}

} // namespace

std::optional<Bitmap> Bitmap::DecodePng(std::span<const std::uint8_t> bytes) {
    const Stream stream = readFrom(bytes.data(), bytes.size());
    // The check puts the stream back where it was, so loading starts at the first byte.
    if (!stream || IMG_isPNG(stream.get()) == 0) {
        return std::nullopt;
    }
    return toBitmap(own(IMG_LoadPNG_RW(stream.get())));
}

Bitmap Bitmap::FromSvg(std::string_view document, Vec2i size) {
    const Stream stream = readFrom(document.data(), document.size());
    auto bitmap = toBitmap(own(stream ? IMG_LoadSizedSVG_RW(stream.get(), size.x, size.y) : nullptr));
    if (!bitmap) {
        Raise("Cannot draw an SVG picture: {}", SDL_GetError());
    }
    return std::move(*bitmap);
}

std::vector<std::uint8_t> Bitmap::EncodePng() const {
    std::vector<std::uint8_t> bytes;
    SDL_RWops stream = writeTo(bytes);
    const Surface surface = toSurface(*this);
    // The 0 tells SDL_image not to close the stream, which lives on the stack here.
    if (_pixels.empty() || !surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) {
        Raise("Cannot encode a picture of {} by {} pixels: {}", _size.x, _size.y, SDL_GetError());
    }
    return bytes;
}

void Bitmap::SavePng(const std::filesystem::path& path) const {
    // Encoded before the file is opened, so that a failure here leaves an existing file as it was.
    const std::vector<std::uint8_t> bytes = EncodePng();
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing writes out what is still buffered, so the check after it catches late errors as well
    // as a failed opening.
    file.close();
    if (!file) {
        Raise("Cannot write {}", path.string());
    }
}

} // namespace Engine
