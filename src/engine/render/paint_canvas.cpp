#include "engine/render/paint_canvas.h"

#include "engine/base/error.h"
#include "engine/math/scalar.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

struct Hit {
    float Distance = 0;
    Vec2 Uv;
};

/// From either side. `Distance` is in lengths of `direction`.
std::optional<Hit> hitTriangle(Vec3 origin, Vec3 direction, const Vertex& a, const Vertex& b, const Vertex& c) {
    // A ray along the edge between two triangles must not slip through.
    constexpr float Overlap = 1e-4f;
    const Mat3 basis(b.Position - a.Position, c.Position - a.Position, -direction);
    if (glm::determinant(basis) == 0) {
        return std::nullopt;
    }
    const Vec3 solved = glm::inverse(basis) * (origin - a.Position);
    if (solved.x >= -Overlap && solved.y >= -Overlap && solved.x + solved.y <= 1 + Overlap && solved.z >= 0) {
        return Hit{solved.z, a.Uv + (b.Uv - a.Uv) * solved.x + (c.Uv - a.Uv) * solved.y};
    }
    return std::nullopt;
}

/// Each colour counts by its alpha, so a half-wiped texel keeps its hue.
Color mixed(Color from, Color to, float t) {
    const float alpha = Lerp(from.a, to.a, t);
    return alpha > 0 ? Lerp(from, to, to.a * t / alpha).WithAlpha(alpha) : from.WithAlpha(0);
}

/// The texels of row `y` of `area` that a dab of `radius` round `center` may reach, a texel to spare all round: a
/// dab is round, and the corners of its square are left as they are.
std::optional<std::pair<int, int>> rowWithin(const PixelRect& area, int y, Vec2 center, float radius) {
    const float bound = radius + 1;
    const float across = static_cast<float>(y) + 0.5f - center.y;
    const float reach = bound * bound - across * across;
    if (reach < 0) {
        return std::nullopt;
    }
    const float half = std::sqrt(reach);
    const int from = std::max(area.Min.x, static_cast<int>(std::floor(center.x - half - 0.5f)));
    const int to = std::min(area.Max.x, static_cast<int>(std::ceil(center.x + half - 0.5f)) + 1);
    return std::pair{from, to};
}

/// How much of a dab reaches a texel `distance` from its middle: a smooth step from `radius` in to `solidRadius`,
/// worked out only in between.
float coverAt(float distance, float radius, float solidRadius) {
    if (distance >= radius) {
        return 0;
    }
    return distance <= solidRadius ? 1 : SmoothStep(radius, solidRadius, distance);
}

} // namespace

bool PaintCanvas::Paint(const PaintBrush& brush, Vec3 worldPoint, const Camera& camera) {
    const std::optional<Vec2> uv = UvSeenAt(worldPoint, camera);
    if (uv) {
        PaintAtUv(brush, *uv);
    }
    return uv.has_value();
}

std::optional<Vec2> PaintCanvas::UvSeenAt(Vec3 worldPoint, const Camera& camera) const {
    const Vec3 eye = camera.Object()->Position();
    return uvAlong({eye, Normalized(worldPoint - eye)});
}

void PaintCanvas::PaintAtUv(const PaintBrush& brush, Vec2 uv) {
    Texture& picture = *Picture();
    const Vec2 center = uv * Vec2(picture.Size());
    const float radius = brush.Radius * static_cast<float>(picture.Size().x);
    const float solidRadius = std::min(radius * (1 - brush.Softness), radius - 1);
    const PixelRect area = picture.Pixels().Area().Intersection({Vec2i(center - radius), Vec2i(center + radius) + 1});
    // A clear brush leaves a clear texel as it is, and a wipe mostly passes over paint that is wiped already.
    const bool wipes = brush.Tint.a <= 0;

    Bitmap& pixels = picture.Edit(area);
    for (int y = area.Min.y; y < area.Max.y; ++y) {
        const std::optional<std::pair<int, int>> row = rowWithin(area, y, center, radius);
        if (!row) {
            continue;
        }
        const float across = static_cast<float>(y) + 0.5f - center.y;
        for (int x = row->first; x < row->second; ++x) {
            Pixel& pixel = pixels.At(x, y);
            if (wipes && pixel.a == 0) {
                continue;
            }
            const float along = static_cast<float>(x) + 0.5f - center.x;
            const float cover = coverAt(std::sqrt(along * along + across * across), radius, solidRadius);
            if (cover <= 0) {
                continue;
            }
            const float strength = Clamp01(cover * brush.Strength);
            if (wipes) {
                // What `mixed` gives for a clear colour: less alpha, and the colour under it as it was.
                pixel.a = Pixel::From(Colors::Clear.WithAlpha(Lerp(pixel.ToColor().a, brush.Tint.a, strength))).a;
            } else {
                pixel = Pixel::From(mixed(pixel.ToColor(), brush.Tint, strength));
            }
        }
    }
}

const TexturePtr& PaintCanvas::Picture() {
    if (!_picture) {
        const Ref<MeshRenderer> renderer = Object()->Get<MeshRenderer>();
        const TexturePtr original = renderer ? renderer->OwnMaterial().Settings().Picture : nullptr;
        if (!original) {
            Raise("The paint canvas on {} has no picture to paint on", Object()->Name);
        }
        _picture = MakeTexture(original->Pixels(), original->Options());
        renderer->OwnMaterial().SetPicture(_picture);
    }
    return _picture;
}

std::optional<Vec2> PaintCanvas::uvAlong(const Ray& worldRay) const {
    const MeshPtr mesh = Object()->Get<MeshRenderer>()->PosedMesh();
    if (!mesh) {
        return std::nullopt;
    }
    const Mat4 worldToLocal = glm::inverse(Object()->WorldMatrix());
    const Vec3 origin = TransformPoint(worldToLocal, worldRay.Origin);
    const Vec3 direction = TransformVector(worldToLocal, worldRay.Direction);
    const std::span<const std::uint32_t> indices = mesh->SubMesh(0);

    std::optional<Hit> nearest;
    for (std::size_t first = 0; first + 3 <= indices.size(); first += 3) {
        const auto corner = [&](std::size_t index) -> const Vertex& { return mesh->Vertices[indices[first + index]]; };
        const std::optional<Hit> hit = hitTriangle(origin, direction, corner(0), corner(1), corner(2));
        if (hit && (!nearest || hit->Distance < nearest->Distance)) {
            nearest = hit;
        }
    }
    return nearest ? std::optional(nearest->Uv) : std::nullopt;
}

} // namespace Engine
