/*
 * Guards and serves the signboard drawing, held as PNG bytes that are saved and a texture that is
 * not. Loading checks the version and the picture without making a texture; the first request
 * makes it, and each update replaces or drops it so that it matches the bytes.
 */
#include "core/save/signboard_data.h"

#include "core/save/save_errors.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/render/texture.h"

#include <charconv>

namespace Pellbrook::Signboard {
namespace {

/// The board shows the drawing small.
constexpr Engine::TextureOptions DrawingOptions{.Mipmaps = true};

} // namespace

std::vector<int> SignboardData::Version() const {
    constexpr std::size_t FewestNumbers = 2;
    constexpr std::size_t MostNumbers = 4;
    std::vector<int> numbers;
    const char* const end = _version.data() + _version.size();
    // Reads one number a round. "1.1" stops at the dot, then at the end with two numbers, and
    // returns. "1" ends too early, "1." has no number after its dot, and "1.2.3.4.5" still has
    // text after the fourth; all three raise.
    for (const char* next = _version.data(); numbers.size() < MostNumbers;) {
        const auto [stop, error] = std::from_chars(next, end, numbers.emplace_back());
        // `from_chars` accepts a minus sign, so negative numbers need their own test.
        const bool isNumber = error == std::errc() && numbers.back() >= 0;
        if (isNumber && stop == end && numbers.size() >= FewestNumbers) {
            return numbers;
        }
        if (!isNumber || stop == end || *stop != '.') {
            break;
        }
        next = stop + 1;
    }
    Engine::Raise("The signboard record has a malformed version");
}

void SignboardData::OnLoaded() const {
    try {
        Version();
    } catch (const Engine::Error&) {
        // Raised anew as `DamagedSaveError`, the type that marks bad file content.
        RaiseDamaged("The signboard record has a malformed version");
    }
    if (_bytes && !Engine::Bitmap::DecodePng(*_bytes)) {
        RaiseDamaged("The signboard drawing does not decode");
    }
}

Engine::TexturePtr SignboardData::Texure() {
    if (_bytes && !_texure) {
        if (auto drawing = Engine::Bitmap::DecodePng(*_bytes)) {
            _texure = Engine::MakeTexture(std::move(*drawing), DrawingOptions);
        } else {
            Engine::Log::Warning("The saved signboard drawing does not decode and is ignored");
            // Dropping the bytes spares later calls another failed decoding. The next save then
            // stores no drawing.
            _bytes.reset();
        }
    }
    return _texure;
}

void SignboardData::Update(std::optional<std::vector<std::uint8_t>> bytes) {
    _bytes = std::move(bytes);
    _texure.reset();
}

void SignboardData::Update(const Engine::Bitmap& drawing, std::vector<std::uint8_t> png) {
    _bytes = std::move(png);
    _texure = Engine::MakeTexture(drawing, DrawingOptions);
}

} // namespace Pellbrook::Signboard
