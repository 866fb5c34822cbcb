#pragma once

#include "engine/math/rotation.h"
#include "engine/mesh/shape.h"

#include <list>
#include <optional>
#include <variant>

namespace Engine {

/// A colour together with how its surface takes the light.
struct Finish {
    Color Tint;
    float Gloss = 0.12f;
    float SelfLight = 0;
    float Shade = 0.16f; ///< How much darker and bluer a piece gets towards its bottom.
};

class Piece;

/// A description of a thing as placed and painted pieces, which builds into one mesh at any detail.
/// Nothing is computed before `Build`, so the functions given to its pieces must capture by value.
class Model {
public:
    Piece& Add(Shape shape);

    /// Adds a whole model as one piece. What is painted on that piece applies where the parts say nothing.
    Piece& Add(Model group);

    /// Adds a finished mesh, which keeps its own colours.
    Piece& Add(Mesh mesh);

    /// Merges all pieces. Detail scales every segment count: 1 suits a close-up and 0.5 a wide view.
    Mesh Build(float detail = 1) const;

private:
    friend class Piece;

    std::list<Piece> _pieces;
};

/// One part of a model. It is scaled, then turned, then moved, in whatever order those are said; copies come last.
class Piece {
public:
    using Content = std::variant<Shape, std::shared_ptr<const Model>, MeshPtr>;
    using Touch = std::function<void(Vertex&)>;

    explicit Piece(Content content) : _content(std::move(content)) {}

    Piece& At(Vec3 position);
    /// Euler degrees. Each further turn is applied after the earlier ones.
    Piece& Turned(Vec3 degrees);
    Piece& Rotated(Quat rotation);
    /// Turns the piece's +Y, the axis of every round shape, to `direction`.
    Piece& Along(Vec3 direction);
    /// A negative factor mirrors the piece; its faces stay outward.
    Piece& Scaled(Vec3 scale);
    Piece& Scaled(float scale) { return Scaled(Vec3(scale)); }

    Piece& Painted(Color color);
    Piece& Painted(const Finish& finish);
    Piece& Glossy(float gloss = 0.85f);
    Piece& Matt() { return Glossy(0); }
    Piece& Glowing(float selfLight = 0.8f);
    /// The strength of the gradient towards the piece's bottom; 0 switches it off.
    Piece& Shaded(float shade);
    /// Changes each painted vertex, in the space of the model that holds the piece: for stains, stripes and bends.
    Piece& Retouched(Touch touch);

    /// Adds a mirror image on the other side of the model's x = 0, or z = 0.
    Piece& MirroredX();
    Piece& MirroredZ();
    /// Makes it `count` pieces in a row.
    Piece& Repeated(int count, Vec3 step);
    /// Makes it `count` pieces spread evenly round an axis through the model's origin.
    Piece& Around(int count, Vec3 axis = Axis::Up);

    /// Leaves the piece out of builds with less detail than this.
    Piece& CloseUpOnly(float leastDetail = 0.75f);
    /// Makes the piece the cheap stand-in for those that are `CloseUpOnly`.
    Piece& WideViewOnly(float detailLimit = 0.75f);

private:
    friend class Model;

    struct Style {
        std::optional<Color> Tint;
        std::optional<float> Gloss;
        std::optional<float> SelfLight;
        std::optional<float> Shade;

        Finish Over(const Finish& inherited) const;
    };

    void appendTo(Mesh& target, const Mat4& parent, const Finish& inherited, float detail) const;
    void retouch(std::span<Vertex> vertices, const Mat4& modelSpace) const;
    Piece& multiply(int count, const Mat4& step);

    Content _content;
    Vec3 _position{0};
    Quat _rotation{1, 0, 0, 0};
    Vec3 _scale{1};
    Style _style;
    std::vector<Touch> _touches;
    std::vector<Mat4> _copies{Mat4(1)};
    float _leastDetail = 0;
    float _detailLimit = std::numeric_limits<float>::max();
};

} // namespace Engine
