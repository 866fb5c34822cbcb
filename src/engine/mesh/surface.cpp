/*
 * Builds, measures and joins indexed triangle meshes, three indices to a triangle. One quantity
 * runs through it: the cross product of two edges, whose direction is the way a triangle faces and
 * whose length is twice its area. Slivers, winding, volume and smooth normals are all judged by
 * it. WindToNormals and SmoothNormals drop slivers before anything else, since a triangle without
 * area faces nowhere.
 */
#include "engine/mesh/surface.h"

#include "engine/math/scalar.h"

#include <numeric>

namespace Engine {
namespace {

Vec3 areaNormal(const Mesh& mesh, std::size_t firstCorner) {
    const Vec3 a = mesh.Vertices[mesh.Indices[firstCorner]].Position;
    const Vec3 b = mesh.Vertices[mesh.Indices[firstCorner + 1]].Position;
    const Vec3 c = mesh.Vertices[mesh.Indices[firstCorner + 2]].Position;
    return glm::cross(b - a, c - a);
}

// The first corner stays and the other two change places: 4 5 6 becomes 4 6 5. The span must hold
// whole triangles.
void reverseWinding(std::span<std::uint32_t> indices) {
    for (std::size_t corner = 0; corner < indices.size(); corner += 3) {
        std::swap(indices[corner + 1], indices[corner + 2]);
    }
}

struct Corner {
    Vec3 FaceNormal;
    float Angle = 0;
};

std::vector<Corner> measureCorners(const Mesh& mesh) {
    std::vector<Corner> corners(mesh.Indices.size());
    for (std::size_t first = 0; first < corners.size(); first += 3) {
        // Slivers must be gone by now: a zero vector would become not-a-number here and spread
        // into the vertex normals.
        const Vec3 normal = glm::normalize(areaNormal(mesh, first));
        const auto point = [&](std::size_t k) { return mesh.Vertices[mesh.Indices[first + k % 3]].Position; };
        for (std::size_t k = 0; k < 3; ++k) {
            const float cosine = glm::dot(Normalized(point(k + 1) - point(k)), Normalized(point(k + 2) - point(k)));
            // The upper limit just under 1 leaves even the thinnest corner an angle of about
            // 0.0045, so that its face keeps some weight.
            corners[first + k] = {normal, std::acos(std::clamp(cosine, -1.0f, 0.99999f))};
        }
    }
    return corners;
}

/// Which corners use each vertex.
class CornersByVertex {
public:
    explicit CornersByVertex(const Mesh& mesh) : _starts(mesh.Vertices.size() + 1), _corners(mesh.Indices.size()) {
        for (const std::uint32_t vertex : mesh.Indices) {
            ++_starts[vertex];
        }
        // A counting sort: the sums mark where each vertex's block ends, and filling backwards
        // moves the marks to the starts. For indices 0 1 2 0 2 3 the counts 2 1 2 1 0 become 2 3 5
        // 6 6, then 0 2 3 5 6. The extra last entry stays at the total, so that Of can read one
        // past the last vertex.
        std::partial_sum(_starts.begin(), _starts.end(), _starts.begin());
        for (std::uint32_t corner = 0; corner < mesh.Indices.size(); ++corner) {
            _corners[--_starts[mesh.Indices[corner]]] = corner;
        }
    }

    std::span<const std::uint32_t> Of(std::size_t vertex) const {
        return std::span(_corners).subspan(_starts[vertex], _starts[vertex + 1] - _starts[vertex]);
    }

private:
    std::vector<std::uint32_t> _starts;
    std::vector<std::uint32_t> _corners;
};

} // namespace

void StitchRows(Mesh& mesh, std::size_t first, std::size_t rows, std::size_t columns, bool closedRows) {
    constexpr std::size_t IndicesPerQuad = 6;
    // A closed row has one more quad, from its last column back to the first. Three rows of four
    // columns take 2 * 4 * 6 = 48 indices closed, and 36 open.
    const std::size_t spans = closedRows ? columns : columns - 1;
    const auto nextRow = static_cast<std::uint32_t>(columns);
    // A hose is stitched again in every frame in which it moves: room is made once for its indices, and no less than
    // twice the room there was, for a model that stitches many small surfaces into one mesh.
    const std::size_t needed = mesh.Indices.size() + (rows > 1 ? (rows - 1) * spans * IndicesPerQuad : 0);
    if (needed > mesh.Indices.capacity()) {
        mesh.Indices.reserve(std::max(needed, 2 * mesh.Indices.capacity()));
    }
    for (std::size_t row = 0; row + 1 < rows; ++row) {
        for (std::size_t column = 0; column < spans; ++column) {
            const auto a = static_cast<std::uint32_t>(first + row * columns + column);
            const auto b = static_cast<std::uint32_t>(first + row * columns + (column + 1) % columns);
            for (const std::uint32_t corner : {a, b, b + nextRow, a, b + nextRow, a + nextRow}) {
                mesh.Indices.push_back(corner);
            }
        }
    }
}

void DropSlivers(Mesh& mesh) {
    // Compared with the square of twice the area, so a triangle goes when its area is 5e-10 or
    // less.
    constexpr float SmallestSquaredArea = 1e-18f;
    std::size_t kept = 0;
    for (std::size_t first = 0; first < mesh.Indices.size(); first += 3) {
        const Vec3 normal = areaNormal(mesh, first);
        if (glm::dot(normal, normal) > SmallestSquaredArea) {
            for (std::size_t k = 0; k < 3; ++k) {
                // Writing never runs ahead of reading, so the indices can be packed in place. The
                // vertices are left as they are, used or not.
                mesh.Indices[kept++] = mesh.Indices[first + k];
            }
        }
    }
    mesh.Indices.resize(kept);
}

void FlipFaces(Mesh& mesh) {
    reverseWinding(mesh.Indices);
    for (Vertex& vertex : mesh.Vertices) {
        vertex.Normal = -vertex.Normal;
    }
}

void WindToNormals(Mesh& mesh) {
    DropSlivers(mesh);
    for (std::size_t first = 0; first < mesh.Indices.size(); first += 3) {
        const auto normal = [&](std::size_t k) { return mesh.Vertices[mesh.Indices[first + k]].Normal; };
        // A sum of zero, as with normals that are not set yet, leaves the winding alone.
        if (glm::dot(areaNormal(mesh, first), normal(0) + normal(1) + normal(2)) < 0) {
            reverseWinding(std::span(mesh.Indices).subspan(first, 3));
        }
    }
}

Shape FixedShape(Mesh mesh) {
    WindToNormals(mesh);
    return {[mesh = std::move(mesh)](float) { return mesh; }};
}

float SignedVolume(const Mesh& mesh) {
    const Vec3 center = mesh.ComputeBounds().Center();
    float volume = 0;
    // Each triangle forms a tetrahedron with the centre, and the dot product is six times its
    // signed volume. A cube with sides of 2 has twelve triangles of 1 * 4, and 48 / 6 = 8.
    // Measuring from the centre keeps the terms small, and so the rounding, for a mesh far from
    // the origin.
    for (std::size_t first = 0; first < mesh.Indices.size(); first += 3) {
        volume += glm::dot(mesh.Vertices[mesh.Indices[first]].Position - center, areaNormal(mesh, first));
    }
    return volume / 6;
}

// Works out a normal for every corner, then lets the corners of a vertex share a copy where their
// normals agree. A cube of eight vertices with a crease of 50 degrees ends with 24, as its faces
// meet at 90. Faces are smoothed together only through a shared index, not through equal
// positions.
Mesh SmoothNormals(Mesh mesh, float creaseDegrees) {
    constexpr float SameNormalCosine = 0.9995f;
    DropSlivers(mesh);
    const std::vector<Corner> corners = measureCorners(mesh);
    const CornersByVertex users(mesh);
    const float creaseCosine = std::cos(Radians(creaseDegrees));

    std::vector<Vertex> split;
    split.reserve(mesh.Vertices.size());
    for (std::size_t vertex = 0; vertex < mesh.Vertices.size(); ++vertex) {
        const std::size_t firstCopy = split.size();
        for (const std::uint32_t corner : users.Of(vertex)) {
            // Weighting by angle, not by area, keeps unevenly spaced sections from rippling.
            Vec3 sum(0);
            for (const std::uint32_t other : users.Of(vertex)) {
                // A corner's own face skips the test, which a crease of 0 would make it fail.
                if (other == corner || glm::dot(corners[other].FaceNormal, corners[corner].FaceNormal) > creaseCosine) {
                    sum += corners[other].FaceNormal * corners[other].Angle;
                }
            }
            const Vec3 normal = Normalized(sum);
            std::size_t copy = firstCopy;
            // The search starts at this vertex's own copies. Normals within about 1.8 degrees of
            // each other count as the same.
            while (copy < split.size() && glm::dot(split[copy].Normal, normal) < SameNormalCosine) {
                ++copy;
            }
            if (copy == split.size()) {
                split.emplace_back(mesh.Vertices[vertex]).Normal = normal;
            }
            mesh.Indices[corner] = static_cast<std::uint32_t>(copy);
        }
    }
    mesh.Vertices = std::move(split);
    return mesh;
}

/// Room for `more` after what `items` holds, grown as push_back would grow it, but at most once: a model is joined
/// from many parts, and every growth asks the heap, which the threads that model share.
template <class Item>
void makeRoom(std::vector<Item>& items, std::size_t more) {
    // With 90 items in room for 100, 20 more reserve 200, and 300 more reserve 390.
    const std::size_t needed = items.size() + more;
    if (needed > items.capacity()) {
        items.reserve(std::max(needed, 2 * items.capacity()));
    }
}

void Append(Mesh& target, const Mesh& source, const Mat4& matrix) {
    makeRoom(target.Vertices, source.Vertices.size());
    makeRoom(target.Indices, source.Indices.size());
    const auto firstVertex = static_cast<std::uint32_t>(target.Vertices.size());
    const std::size_t firstCorner = target.Indices.size();
    // The inverse transpose keeps normals at right angles to a surface that is stretched unevenly:
    // doubling X turns the direction (1, 1, 0) into (0.5, 1, 0). The matrix must have an inverse.
    const Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(matrix)));
    for (Vertex vertex : source.Vertices) {
        vertex.Position = TransformPoint(matrix, vertex.Position);
        vertex.Normal = Normalized(normalMatrix * vertex.Normal);
        target.Vertices.push_back(vertex);
    }
    for (const std::uint32_t index : source.Indices) {
        target.Indices.push_back(firstVertex + index);
    }
    // Mirrored positions make triangles run the other way round, while their normals are already
    // right. Only the corners just added are turned back.
    if (glm::determinant(Mat3(matrix)) < 0) {
        reverseWinding(std::span(target.Indices).subspan(firstCorner));
    }
}

Mesh JoinSubMeshes(std::initializer_list<Mesh> parts) {
    Mesh joined;
    for (const Mesh& part : parts) {
        if (&part != parts.begin()) {
            // The first sub-mesh starts at 0 without an entry. Parts of 36, 60 and 12 indices
            // record 36 and 96.
            joined.SubMeshStarts.push_back(static_cast<std::uint32_t>(joined.Indices.size()));
        }
        Append(joined, part);
    }
    return joined;
}

} // namespace Engine
