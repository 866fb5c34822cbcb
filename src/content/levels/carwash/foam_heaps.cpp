#include "content/levels/carwash/foam_heaps.h"

#include "content/levels/carwash/car_dirt.h"

namespace Pellbrook::Content {
namespace {

/// Each axis of a square's place takes 21 bits of its cell's number: a part is never two hundred kilometres long.
constexpr int AxisBits = 21;
constexpr std::int64_t AxisMask = (std::int64_t{1} << AxisBits) - 1;

} // namespace

void FoamHeaps::File(const Ref<FoamDab>& mark) {
    _cells[cellOf(squareOf(Object()->ToLocal(mark->Object()->Position())))].push_back(mark);
}

bool FoamHeaps::HasHeapWithin(Vec3 worldPoint, float reach, const FoamDab* asking) const {
    // Distances on the part are its world scale times those in its own units: the least of it bounds how many squares
    // round the point a mark within reach may lie in.
    const Vec3 scale = glm::abs(Object()->WorldScale());
    const float leastScale = std::min({scale.x, scale.y, scale.z});
    if (leastScale <= 0) {
        return false;
    }
    const int squares = static_cast<int>(std::ceil(reach / leastScale / CellSize));
    const Vec3i middle = squareOf(Object()->ToLocal(worldPoint));
    for (int x = -squares; x <= squares; ++x) {
        for (int y = -squares; y <= squares; ++y) {
            for (int z = -squares; z <= squares; ++z) {
                const auto cell = _cells.find(cellOf(middle + Vec3i(x, y, z)));
                if (cell == _cells.end()) {
                    continue;
                }
                for (const Ref<FoamDab>& mark : cell->second) {
                    if (mark && mark.Get() != asking && mark->HasLanded() && mark->ShowsBubbles() &&
                        glm::distance(mark->Object()->Position(), worldPoint) < reach) {
                        return true;
                    }
                }
            }
        }
    }
    return false;
}

FoamHeaps::Cell FoamHeaps::cellOf(Vec3i square) {
    const auto axis = [](int value) { return static_cast<std::int64_t>(value) & AxisMask; };
    return (axis(square.x) << (2 * AxisBits)) | (axis(square.y) << AxisBits) | axis(square.z);
}

Vec3i FoamHeaps::squareOf(Vec3 localPoint) {
    return Vec3i(glm::floor(localPoint / CellSize));
}

} // namespace Pellbrook::Content
