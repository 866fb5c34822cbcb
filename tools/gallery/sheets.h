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

void DrawStartUp(Studio& studio);
void DrawClips(Studio& studio);
void DrawEffects(Studio& studio);
void DrawIcons(Studio& studio);
void DrawMaterials(Studio& studio);
void DrawVehicles(Studio& studio);
void DrawPeople(Studio& studio);
void DrawScreens(Studio& studio);
void DrawShop(Studio& studio);
void DrawStation(Studio& studio);
void DrawUi(Studio& studio);

// clang-format off
inline constexpr std::array Sheets{
    Sheet{"startup", DrawStartUp},
    Sheet{"clips", DrawClips},
    Sheet{"effects", DrawEffects},
    Sheet{"icons", DrawIcons},
    Sheet{"materials", DrawMaterials},
    Sheet{"people", DrawPeople}, Sheet{"station", DrawStation},
    Sheet{"screens", DrawScreens},
    Sheet{"shop", DrawShop},
    Sheet{"ui", DrawUi},
    Sheet{"vehicles", DrawVehicles},
};
// clang-format on

} // namespace Pellbrook::Gallery
