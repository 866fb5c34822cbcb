#pragma once

#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/render/blend_mode.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

enum class DrawMode {
    /// The texture times `Tint`.
    Picture,
    /// The texture's alpha is a distance field: 0.5 on the edge, more inside. `Tint` fills the shape grown by
    /// `Dilation`, and `Outline` reaches `OutlineWidth` beyond that. Both are in the field's units, together below 0.5.
    DistanceField,
    /// Overlay only: everything drawn so far, blurred, times `Tint`, under a veil of the colour `Outline`.
    /// `Tint`'s alpha fades the whole effect in.
    Backdrop,
};

struct DrawVertex {
    Vec3 Position; ///< Screen pixels in the overlay, where z is ignored; metres in the world.
    Vec2 Uv;
    Color Tint;
    Color Outline = Colors::Clear;
    float Dilation = 0;
    float OutlineWidth = 0;
};

/// What the triangles of one draw call share.
struct DrawStyle {
    TexturePtr Picture; ///< None stands for plain white.
    DrawMode Mode = DrawMode::Picture;
    BlendMode Blend = BlendMode::Alpha;
    std::optional<Rect> Scissor; ///< In screen pixels.

    bool operator==(const DrawStyle&) const = default;
};

/// Unlit, two-sided triangles, drawn in the order they are added. Neighbours of one style make one draw call.
class DrawList {
public:
    struct Batch {
        DrawStyle Style;
        std::uint32_t FirstIndex = 0;
        std::uint32_t IndexCount = 0;
    };

    /// `indices` count from the first of `vertices`.
    void AddTriangles(const DrawStyle& style, std::span<const DrawVertex> vertices,
                      std::span<const std::uint32_t> indices);

    /// The corners go round the quad, either way.
    void AddQuad(const DrawStyle& style, const std::array<DrawVertex, 4>& corners);

    /// Any number of quads, four corners each.
    void AddQuads(const DrawStyle& style, std::span<const DrawVertex> corners);

    /// An upright rectangle at z = 0 that shows the area `uv` of the texture.
    void AddRect(const DrawStyle& style, const Rect& area, Color tint, const Rect& uv = {{0, 0}, {1, 1}});

    void Append(const DrawList& other);
    void Clear();

    bool IsEmpty() const { return _batches.empty(); }
    std::span<const DrawVertex> Vertices() const { return _vertices; }
    std::span<const std::uint32_t> Indices() const { return _indices; }
    std::span<const Batch> Batches() const { return _batches; }

private:
    void extendBatch(const DrawStyle& style, std::size_t indexCount);

    std::vector<DrawVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
};

} // namespace Engine
