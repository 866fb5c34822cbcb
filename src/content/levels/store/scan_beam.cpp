#include "content/levels/store/scan_beam.h"

#include "engine/render/line.h"

namespace Pellbrook::Content {
namespace {

/// As long as the scanner's window is wide, so that it reaches across a barcode.
constexpr float StripeLength = 0.075f;
constexpr float CoreWidth = 0.007f;
constexpr float GlowWidth = 0.026f;
/// Drawn this far back along the beam, so that it lies on the surface and not in it.
constexpr float Lift = 0.004f;
constexpr Color Core = Color::Hex(0xFF1A1A);
constexpr Color Glow = Color::Hex(0xFF3B30, 0.35f);

/// A flat band from `from` to `to`, turned to face the viewer.
void addBand(DrawList& list, const DrawView& view, Vec3 from, Vec3 to, float width, Color color) {
    const Vec3 center = (from + to) * 0.5f;
    const Vec3 side = Normalized(glm::cross(to - from, center - view.Position)) * (width / 2);
    list.AddQuad({}, {{{from - side, {0, 0}, color},
                       {from + side, {0, 1}, color},
                       {to + side, {1, 1}, color},
                       {to - side, {1, 0}, color}}});
}

} // namespace

void ScanBeamStripe::Draw(DrawQueue& queue) {
    if (!_beam->IsEnabled()) {
        return;
    }
    const Vec3 along = _beam->End() - _beam->Start();
    if (glm::length(along) <= Lift) {
        return;
    }
    const Vec3 middle = _beam->End() - Normalized(along) * Lift;
    const Vec3 half = _across->Right() * (StripeLength / 2);
    DrawList& list = queue.World({.Center = middle, .Queue = 1});
    addBand(list, queue.View(), middle - half, middle + half, GlowWidth, Glow);
    addBand(list, queue.View(), middle - half, middle + half, CoreWidth, Core);
}

} // namespace Pellbrook::Content
