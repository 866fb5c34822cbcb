#include "engine/render/batching/shadow_region.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Engine {
namespace {

/// How far behind the subject shadows reach: close-ups need their sharpness, wide views end in fog.
constexpr float ReachPerFocusDistance = 1.5f;
constexpr float LongestReach = 38;   // Metres.
constexpr float TallestReceiver = 8; // Metres.
constexpr float CasterReach = 25;    // Metres along the sun's rays, beyond the region itself.
constexpr float Margin = 1.08f;
constexpr float SizeStep = 1.15f;
constexpr float MostOversize = 1.5f;

Quat worldToSun(Vec3 towardsSun) {
    return glm::inverse(LookRotation(-towardsSun));
}

/// In the sun's space: the stretch of the view that lies between the ground and the tallest things on it.
Bounds receiversInView(const Viewpoint& view, float focusDistance, Quat toSun) {
    const float reach = focusDistance + std::min(focusDistance * ReachPerFocusDistance, LongestReach);
    Bounds seen;
    for (const float x : {0.0f, 1.0f}) {
        for (const float y : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
            const Ray ray = view.RayThrough({x, y});
            const auto distanceDownTo = [&](float height) {
                const bool descends = ray.Direction.y < 0 && ray.Origin.y > height;
                return descends ? std::min((height - ray.Origin.y) / ray.Direction.y, reach) : reach;
            };
            const float start = ray.Origin.y > TallestReceiver ? distanceDownTo(TallestReceiver) : 0;
            seen.Include(toSun * ray.At(std::min(start, focusDistance * 0.8f)));
            seen.Include(toSun * ray.At(distanceDownTo(0)));
        }
    }
    return seen;
}

} // namespace

ShadowRegion ShadowRegion::Fit(const Viewpoint& view, float focusDistance, Vec3 towardsSun,
                               const ShadowRegion& previous) {
    const Bounds seen = receiversInView(view, focusDistance, worldToSun(towardsSun));
    const Vec3 half = seen.Size() * 0.5f;
    const float needed = std::max(half.x, half.y);

    const Vec3 drift = glm::abs(seen.Center() - previous.Center);
    const bool stillCovers = std::max({drift.x + half.x, drift.y + half.y, drift.z}) <= previous.HalfWidth;
    if (previous.TowardsSun == towardsSun && stillCovers && previous.HalfWidth <= needed * MostOversize) {
        return previous;
    }

    // Sizes come in steps and the centre moves by whole texels, so that edges do not crawl under a moving camera.
    ShadowRegion region{.TowardsSun = towardsSun};
    region.HalfWidth = std::pow(SizeStep, std::ceil(std::log(needed * Margin) / std::log(SizeStep)));
    region.Center = glm::round(seen.Center() / region.TexelSize()) * region.TexelSize();
    return region;
}

Mat4 ShadowRegion::WorldToClip() const {
    const float depth = 2 * HalfWidth;
    return glm::orthoLH_NO(-HalfWidth, HalfWidth, -HalfWidth, HalfWidth, -depth - CasterReach,
                           depth + TallestReceiver) *
           ComposeMatrix(-Center, worldToSun(TowardsSun));
}

} // namespace Engine
