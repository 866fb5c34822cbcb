#pragma once

#include "core/save/save_record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Bitmap;
class Texture;
} // namespace Engine

namespace Pellbrook::Signboard {

/// The player's painting for the station's signboard.
class SignboardData : public SaveRecord<SignboardData> {
public:
    static constexpr const char* DataName = "signboard_data";
    static constexpr const char* ClassName = "Pellbrook.Signboard.SignboardData";

    /// The two to four numbers of the record's format version. Raises when the stored text is not such a version.
    std::vector<int> Version() const;

    /// The drawing, decoded on first use; null when there is none or it does not decode.
    std::shared_ptr<Engine::Texture> Texure();

    /// Replaces the drawing with a PNG picture, or with none. Does not save.
    void Update(std::optional<std::vector<std::uint8_t>> bytes);
    /// Replaces the drawing with one just painted and `png`, the PNG picture encoded from it. Its texture is made from
    /// these pixels, which the picture holds losslessly, not by decoding the picture. Does not save.
    void Update(const Engine::Bitmap& drawing, std::vector<std::uint8_t> png);

    void OnReset() { Update(std::nullopt); }
    /// A version that does not read as one, or a drawing that does not decode, is damage.
    void OnLoaded() const;

    void VisitStoredFields(auto visit) {
        visit("_version", _version);
        visit("_bytes", _bytes);
    }

private:
    std::string _version = "1.1";
    std::optional<std::vector<std::uint8_t>> _bytes;
    std::shared_ptr<Engine::Texture> _texure;
};

} // namespace Pellbrook::Signboard
