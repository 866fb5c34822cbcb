#pragma once

#include "engine/render/viewpoint.h"

namespace Engine {

/// The square of the world, as the sun sees it, that the shadow map covers.
struct ShadowRegion {
    static constexpr int Resolution = 2048;

    Vec3 TowardsSun;
    Vec3 Center; ///< In the sun's space, where z runs along its rays.
    float HalfWidth = 0;

    /// A region over what `view` sees up to somewhat beyond `focusDistance`. That is `previous` for as long as it will
    /// do, since another region means drawing all shadows again.
    static ShadowRegion Fit(const Viewpoint& view, float focusDistance, Vec3 towardsSun, const ShadowRegion& previous);

    Mat4 WorldToClip() const;

    /// In metres.
    float TexelSize() const { return 2 * HalfWidth / Resolution; }

    bool operator==(const ShadowRegion&) const = default;
};

} // namespace Engine
