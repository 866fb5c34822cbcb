#pragma once

#include "engine/math/geometry.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace Engine {

class Camera;

/// A round dab.
struct PaintBrush {
    /// What the texels turn into, alpha included: a clear colour wipes the picture away.
    Color Tint = Colors::Clear;
    float Radius = 0.05f;  ///< As a fraction of the picture's width.
    float Softness = 0.4f; ///< The outer part of the radius over which the dab fades out.
    float Strength = 1;    ///< How far one dab takes a texel towards `Tint`.
};

/// Lets the picture of the mesh renderer on its object be painted on. It paints on a copy of its own.
class PaintCanvas : public Component {
public:
    /// Dabs the place where `camera` sees `worldPoint` on the mesh; false when the mesh is not there.
    bool Paint(const PaintBrush& brush, Vec3 worldPoint, const Camera& camera);

    void PaintAtUv(const PaintBrush& brush, Vec2 uv);

    /// Where on the picture `camera` sees `worldPoint` on the mesh; nothing when the mesh is not there. For painting
    /// one place many times without looking for it again.
    std::optional<Vec2> UvSeenAt(Vec3 worldPoint, const Camera& camera) const;

    /// Raises when the object has no mesh renderer with a picture.
    const TexturePtr& Picture();

private:
    std::optional<Vec2> uvAlong(const Ray& worldRay) const;

    TexturePtr _picture;
};

} // namespace Engine
