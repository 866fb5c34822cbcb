/*
 * Measures and fills figures given as loose directed edges. `SpansAt` cuts the figure with a level
 * line, and `SignedDistances` uses those cuts for the sign of each cell after finding its distance
 * from the edges alone.
 */
#include "engine/text/contours.h"

#include "engine/math/scalar.h"

namespace Engine {

float Contours::Edge::SquaredDistanceTo(Vec2 point) const {
    const Vec2 along = To - From;
    const float squaredLength = glm::dot(along, along);
    // Clamping keeps the nearest point between the ends. An edge without length is measured from
    // its `From`, which avoids dividing by zero.
    const float t = squaredLength > 0 ? Clamp01(glm::dot(point - From, along) / squaredLength) : 0;
    const Vec2 away = point - From - along * t;
    return glm::dot(away, away);
}

Rect Contours::ComputeBounds() const {
    if (Edges.empty()) {
        return {};
    }
    // In closed polygons each corner is the `To` of some edge, so looking at those ends is enough.
    Rect bounds{Edges.front().From, Edges.front().From};
    for (const Edge& edge : Edges) {
        bounds = {glm::min(bounds.Min, edge.To), glm::max(bounds.Max, edge.To)};
    }
    return bounds;
}

std::vector<Contours::Span> Contours::SpansAt(float y) const {
    std::vector<std::pair<float, const Edge*>> crossings;
    for (const Edge& edge : Edges) {
        if (edge.Spans(y)) {
            // Spans point into `Edges`, so they hold only until that vector changes.
            crossings.emplace_back(edge.XAt(y), &edge);
        }
    }
    std::ranges::sort(crossings);

    std::vector<Span> spans;
    int winding = 0;
    for (const auto& [x, edge] : crossings) {
        // A span opens when the winding leaves zero and its right end moves on until the winding
        // is zero again. Crossings at x = 1, 2, 3, 4 with windings 1, 1, -1, -1 give one span from
        // 1 to 4, so overlapping parts merge.
        if (winding == 0) {
            spans.push_back({edge, edge});
        }
        winding += edge->Winding();
        spans.back().Right = edge;
    }
    return spans;
}

void Contours::Append(const Contours& other, Vec2 offset, float scale) {
    for (const Edge& edge : other.Edges) {
        Edges.push_back({edge.From * scale + offset, edge.To * scale + offset});
    }
}

std::vector<float> SignedDistances(const Contours& outline, Vec2 origin, Vec2i cells, float reach) {
    const Vec2 firstCenter = origin + 0.5f;
    // Distances stay squared until all edges are seen, which saves a root per test. The starting
    // value is the cap for cells that no edge comes near.
    std::vector<float> field(static_cast<std::size_t>(cells.x) * cells.y, reach * reach);

    // An edge matters only to the cells within reach, which keeps a glyph well under a millisecond.
    for (const Contours::Edge& edge : outline.Edges) {
        const Vec2i low = glm::max(Vec2i(glm::min(edge.From, edge.To) - reach - firstCenter), 0);
        const Vec2i high = glm::min(Vec2i(glm::max(edge.From, edge.To) + reach - firstCenter) + 1, cells);
        for (int y = low.y; y < high.y; ++y) {
            for (int x = low.x; x < high.x; ++x) {
                float& nearest = field[y * cells.x + x];
                nearest = std::min(nearest, edge.SquaredDistanceTo(firstCenter + Vec2(x, y)));
            }
        }
    }
    for (float& distance : field) {
        // Every cell counts as outside at first; the spans below then make the inside positive.
        distance = -std::sqrt(distance);
    }

    for (int y = 0; y < cells.y; ++y) {
        const float height = firstCenter.y + static_cast<float>(y);
        const auto firstCellAfter = [&](const Contours::Edge* edge) {
            // The first cell whose centre is not left of the edge. With the origin at 0, an edge
            // at x = 2.3 gives ceil(1.8) = 2, whose centre is at 2.5. The same rule excludes the
            // right end.
            return std::clamp(static_cast<int>(std::ceil(edge->XAt(height) - firstCenter.x)), 0, cells.x);
        };
        for (const Contours::Span& span : outline.SpansAt(height)) {
            for (int x = firstCellAfter(span.Left), end = firstCellAfter(span.Right); x < end; ++x) {
                field[y * cells.x + x] = std::abs(field[y * cells.x + x]);
            }
        }
    }
    return field;
}

} // namespace Engine
