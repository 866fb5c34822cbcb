/*
 * Turns a tree of pieces into one mesh. Chained calls on a piece only record its placement,
 * copies, finish and touches; `Build` then walks the tree and appends what the detail admits to a
 * single target, in the outermost model's space. Matrices and finishes pass down from group to
 * part, where a part's own finish wins, while touches run on the way back up, once everything
 * beneath is appended. Placement and copies are stored apart, so `At` moves every copy even when
 * called after `Repeated`.
 */
#include "engine/mesh/model.h"

#include "engine/math/scalar.h"
#include "engine/mesh/surface.h"

namespace Engine {
namespace {

/// Blue fades least, so that shade stays colourful. The root carries the loss of light over to sRGB.
Color darkened(Color color, float amount) {
    const auto kept = [amount](float rate) { return std::sqrt(std::max(0.0f, 1 - amount * rate)); };
    return color * Color{kept(1.0f), kept(0.95f), kept(0.64f), 1};
}

void paint(std::span<Vertex> vertices, const Finish& finish) {
    constexpr float FlatHeight = 0.02f;
    float bottom = std::numeric_limits<float>::max();
    float top = std::numeric_limits<float>::lowest();
    for (const Vertex& vertex : vertices) {
        bottom = std::min(bottom, vertex.Position.y);
        top = std::max(top, vertex.Position.y);
    }
    // Shade grows from the top down: with a shade of 0.5 the lowest vertices keep sqrt(0.5), about
    // 0.71, of their red and sqrt(0.68), about 0.82, of their blue. Something nearly flat stays
    // unshaded, since the whole fade would otherwise fall within a few millimetres.
    const float shadePerMetre = top - bottom > FlatHeight ? finish.Shade / (top - bottom) : 0;
    for (Vertex& vertex : vertices) {
        vertex.Tint = darkened(vertex.Tint * finish.Tint, (top - vertex.Position.y) * shadePerMetre);
        vertex.Gloss = finish.Gloss;
        vertex.SelfLight = finish.SelfLight;
    }
}

} // namespace

Piece& Model::Add(Shape shape) {
    return _pieces.emplace_back(std::move(shape));
}

Piece& Model::Add(Model group) {
    return _pieces.emplace_back(std::make_shared<const Model>(std::move(group)));
}

Piece& Model::Add(Mesh mesh) {
    return _pieces.emplace_back(Share(std::move(mesh)));
}

Mesh Model::Build(float detail) const {
    Mesh mesh;
    for (const Piece& piece : _pieces) {
        piece.appendTo(mesh, Mat4(1), Finish{}, detail);
    }
    mesh.Vertices.shrink_to_fit();
    mesh.Indices.shrink_to_fit();
    return mesh;
}

Piece& Piece::At(Vec3 position) {
    _position = position;
    return *this;
}

Piece& Piece::Turned(Vec3 degrees) {
    return Rotated(FromEuler(degrees));
}

Piece& Piece::Rotated(Quat rotation) {
    // Multiplied on the left, so a later turn acts after the earlier ones and about the parent's
    // axes.
    _rotation = rotation * _rotation;
    return *this;
}

Piece& Piece::Along(Vec3 direction) {
    return Rotated(FromToRotation(Axis::Up, direction));
}

Piece& Piece::Scaled(Vec3 scale) {
    _scale *= scale;
    return *this;
}

Piece& Piece::Painted(Color color) {
    _style.Tint = color;
    return *this;
}

Piece& Piece::Painted(const Finish& finish) {
    _style = {finish.Tint, finish.Gloss, finish.SelfLight, finish.Shade};
    return *this;
}

Piece& Piece::Glossy(float gloss) {
    _style.Gloss = gloss;
    return *this;
}

Piece& Piece::Glowing(float selfLight) {
    _style.SelfLight = selfLight;
    return *this;
}

Piece& Piece::Shaded(float shade) {
    _style.Shade = shade;
    return *this;
}

Piece& Piece::Retouched(Touch touch) {
    _touches.push_back(std::move(touch));
    return *this;
}

// Mirrors across the parent's x = 0: a piece at x = 1 gains a copy at x = -1.
Piece& Piece::MirroredX() {
    return multiply(2, ComposeMatrix(Vec3(0), {}, {-1, 1, 1}));
}

Piece& Piece::MirroredZ() {
    return multiply(2, ComposeMatrix(Vec3(0), {}, {1, 1, -1}));
}

Piece& Piece::Repeated(int count, Vec3 step) {
    return multiply(count, ComposeMatrix(step));
}

Piece& Piece::Around(int count, Vec3 axis) {
    return multiply(count, ComposeMatrix(Vec3(0), AngleAxis(360.0f / static_cast<float>(count), axis)));
}

Piece& Piece::CloseUpOnly(float leastDetail) {
    _leastDetail = leastDetail;
    return *this;
}

Piece& Piece::WideViewOnly(float detailLimit) {
    _detailLimit = detailLimit;
    return *this;
}

// Repeats every copy made so far under each power of the step, the identity first, so `Repeated(3,
// step)` and then `MirroredX()` give six for each one before. A count of zero leaves no copies,
// and the piece adds nothing.
Piece& Piece::multiply(int count, const Mat4& step) {
    std::vector<Mat4> copies;
    Mat4 offset(1);
    for (int i = 0; i < count; ++i) {
        for (const Mat4& copy : _copies) {
            copies.push_back(offset * copy);
        }
        offset = step * offset;
    }
    _copies = std::move(copies);
    return *this;
}

Finish Piece::Style::Over(const Finish& inherited) const {
    return {Tint.value_or(inherited.Tint), Gloss.value_or(inherited.Gloss), SelfLight.value_or(inherited.SelfLight),
            Shade.value_or(inherited.Shade)};
}

void Piece::appendTo(Mesh& target, const Mat4& parent, const Finish& inherited, float detail) const {
    if (detail < _leastDetail || detail >= _detailLimit) {
        return;
    }
    const Finish finish = _style.Over(inherited);
    const Mat4 placement = ComposeMatrix(_position, _rotation, _scale);
    const Shape* shape = std::get_if<Shape>(&_content);
    const Mesh unpainted = shape ? shape->Tessellate(detail) : Mesh{};

    // Kept as an index, because appending may move the vertices to new memory.
    const std::size_t firstVertex = target.Vertices.size();
    for (const Mat4& copy : _copies) {
        const Mat4 matrix = parent * copy * placement;
        if (shape) {
            Append(target, unpainted, matrix);
            paint(std::span(target.Vertices).last(unpainted.Vertices.size()), finish);
        } else if (const MeshPtr* mesh = std::get_if<MeshPtr>(&_content)) {
            // A ready-made mesh keeps its own tints and gloss; the finish is not applied.
            Append(target, **mesh, matrix);
        } else {
            for (const Piece& part : std::get<std::shared_ptr<const Model>>(_content)->_pieces) {
                part.appendTo(target, matrix, finish, detail);
            }
        }
    }
    retouch(std::span(target.Vertices).subspan(firstVertex), parent);
}

// Touches see vertices in the space of the model that holds the piece, after placing and copying,
// so one touch can bend a whole row. Normals go through the inverse transpose of each matrix, or
// uneven scale would tilt them; on the way in that is simply the transpose of `modelSpace`, which
// must be invertible.
void Piece::retouch(std::span<Vertex> vertices, const Mat4& modelSpace) const {
    if (_touches.empty()) {
        return;
    }
    const Mat4 inverse = glm::inverse(modelSpace);
    const Mat3 normalIn = glm::transpose(Mat3(modelSpace));
    const Mat3 normalOut = glm::transpose(Mat3(inverse));
    for (Vertex& vertex : vertices) {
        vertex.Position = TransformPoint(inverse, vertex.Position);
        vertex.Normal = Normalized(normalIn * vertex.Normal);
        for (const Touch& touch : _touches) {
            touch(vertex);
        }
        vertex.Position = TransformPoint(modelSpace, vertex.Position);
        vertex.Normal = Normalized(normalOut * vertex.Normal);
    }
}

} // namespace Engine
