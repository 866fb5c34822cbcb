/*
 * Gathers triangles into one vertex array and one index array, and cuts the indices into batches
 * of neighbours that share a style. Whatever adds indices calls `extendBatch` first, because a new
 * batch starts at the index count of that moment.
 */
#include "engine/render/draw_list.h"

namespace Engine {
namespace {

constexpr std::array<std::uint32_t, 6> QuadIndices{0, 1, 2, 0, 2, 3};

} // namespace

void DrawList::AddTriangles(const DrawStyle& style, std::span<const DrawVertex> vertices,
                            std::span<const std::uint32_t> indices) {
    extendBatch(style, indices.size());
    // Taken before the vertices go in: after one quad it is 4, so the next quad's indices become
    // 4, 5, 6, 4, 6, 7.
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    for (const std::uint32_t index : indices) {
        _indices.push_back(base + index);
    }
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
}

void DrawList::AddQuad(const DrawStyle& style, const std::array<DrawVertex, 4>& corners) {
    AddTriangles(style, corners, QuadIndices);
}

void DrawList::AddQuads(const DrawStyle& style, std::span<const DrawVertex> corners) {
    // Corners left over after the last full four are dropped: ten make two quads.
    for (std::size_t first = 0; first + 4 <= corners.size(); first += 4) {
        AddTriangles(style, corners.subspan(first, 4), QuadIndices);
    }
}

void DrawList::AddRect(const DrawStyle& style, const Rect& area, Color tint, const Rect& uv) {
    AddQuad(style, {{{{area.Min, 0}, uv.Min, tint},
                     {{area.Min.x, area.Max.y, 0}, {uv.Min.x, uv.Max.y}, tint},
                     {{area.Max, 0}, uv.Max, tint},
                     {{area.Max.x, area.Min.y, 0}, {uv.Max.x, uv.Min.y}, tint}}});
}

void DrawList::Append(const DrawList& other) {
    // One base serves all batches, as the other list's indices count from its own first vertex.
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    for (const Batch& batch : other._batches) {
        extendBatch(batch.Style, batch.IndexCount);
        for (const std::uint32_t index : other.Indices().subspan(batch.FirstIndex, batch.IndexCount)) {
            _indices.push_back(base + index);
        }
    }
    _vertices.insert(_vertices.end(), other._vertices.begin(), other._vertices.end());
}

void DrawList::Clear() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
}

void DrawList::extendBatch(const DrawStyle& style, std::size_t indexCount) {
    if (indexCount == 0) {
        return;
    }
    // Only the last batch is compared, so styles A, B, A stay three batches and keep their order.
    if (_batches.empty() || _batches.back().Style != style) {
        _batches.push_back({style, static_cast<std::uint32_t>(_indices.size())});
    }
    _batches.back().IndexCount += static_cast<std::uint32_t>(indexCount);
}

} // namespace Engine
