#pragma once

#include "engine/mesh/model.h"
#include "engine/render/far_choice.h"

#include <string_view>

namespace Engine {
class Builder;
}

/// Things that stand about out of doors. Each is modelled standing on y = 0 at the origin, and faces +Z.
namespace Pellbrook::Content::Props {

using Engine::Color;
using Engine::Model;
using Engine::Rect;
using Engine::Vec2;
using Engine::Vec3;

/// Props that never move, merged so that any number of them takes three draw calls.
struct Scenery {
    Model Solid;  ///< Casts shadows.
    Model Ground; ///< Casts none.
    Model Shade;  ///< The soft dark patches under things.

    /// Stands a prop on the ground, on a dark patch as large as its footprint.
    void Place(Model prop, Vec3 position, float yaw, Vec2 footprint);

    /// Stands a plant on the ground, turned by chance so that no two look alike.
    void Plant(Model plant, Vec3 position, float scale = 1);

    void AddShade(Vec3 position, Vec2 footprint, float yaw = 0);

    /// Adds other scenery, turned and moved as a whole.
    void Add(Scenery other, Vec3 position = Vec3(0), float yaw = 0);
};

/// Scenery turns plainer where it spans less than this share of the picture's height, as in the wide view of the
/// whole station. Its surface then moves by less than a pixel.
inline constexpr Engine::FarVersion FarScenery{.Detail = {.Share = 0.5f, .Error = 0.002f}, .Below = 0.4f};

/// How a piece of scenery is turned into meshes.
struct SceneryOptions {
    float Detail = 0.5f;
    bool CastsShadows = true;
    /// Of the solid props, where they are small in the picture.
    std::optional<Engine::FarVersion> Far = FarScenery;
};

/// Makes the object show the scenery, which is described and built only the first time that `key` is shown.
void ShowScenery(Engine::Builder object, std::string_view key, const std::function<Scenery()>& describe,
                 SceneryOptions options = {});

/// Builds what `ShowScenery` shows for `key`, far version included, so that showing it later costs no building. It
/// touches no scene, and may run on a worker thread.
void ReadyScenery(std::string_view key, const std::function<Scenery()>& describe, SceneryOptions options = {});

/// A number in 0..1 that looks random but is always the same for a seed.
float Scatter(int seed);

} // namespace Pellbrook::Content::Props
