#pragma once

#include <array>
#include <string_view>

namespace Pellbrook::Gallery {

class Studio;

/// A named set of pictures. Each has its own file in sheets/, and runs in an application of its own.
struct Sheet {
    std::string_view Name;
    void (*Draw)(Studio& studio);
};

void DrawMaterials(Studio& studio);

inline constexpr std::array Sheets{
    Sheet{"materials", DrawMaterials},
};

} // namespace Pellbrook::Gallery
