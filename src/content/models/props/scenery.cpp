/*
 * Gathers props into three models, sorted by how they are drawn, and turns these into cached
 * meshes under child objects. `Place`, `Plant` and `Add` fill the layers of a `Scenery` and keep
 * the shade in step with what stands on it. `ShowScenery` and `ReadyScenery` both fetch their
 * meshes through `meshesOf`, under names made from the key, so what one has built the other finds
 * again.
 */
#include "content/models/props/scenery.h"

#include "content/palette.h"
#include "engine/mesh/kit.h"
#include "engine/mesh/mesh_cache.h"
#include "engine/render/material.h"
#include "engine/scene/builder.h"

#include <fmt/format.h>

namespace Pellbrook::Content::Props {

using namespace Engine;

void Scenery::Place(Model prop, Vec3 position, float yaw, Vec2 footprint) {
    Solid.Add(std::move(prop)).At(position).Turned({0, yaw, 0});
    AddShade(position, footprint, yaw);
}

void Scenery::Plant(Model plant, Vec3 position, float scale) {
    // The turn is worked out from the place, so a plant keeps it from one build to the next: at x
    // = 1, z = 2 the seed is 7 + 26 = 33.
    const float yaw = 360 * Scatter(static_cast<int>(position.x * 7 + position.z * 13));
    Solid.Add(std::move(plant)).At(position).Turned({0, yaw, 0}).Scaled(scale);
    AddShade(position, Vec2(0.9f * scale));
}

void Scenery::AddShade(Vec3 position, Vec2 footprint, float yaw) {
    constexpr float Lift = 0.012f;
    // Grows with the longer side: 0.9 gives 0.358. Sides below about 0.42 are held at 0.3, and
    // those above about 5.4 at 0.9.
    const float fade = std::clamp(0.25f + 0.12f * std::max(footprint.x, footprint.y), 0.3f, 0.9f);
    Shade.Add(ContactDecal(footprint, fade))
        .At(position + Axis::Up * Lift)
        .Turned({0, yaw, 0})
        .Painted(Palette::Shadow.WithAlpha(0.3f));
}

void Scenery::Add(Scenery other, Vec3 position, float yaw) {
    Solid.Add(std::move(other.Solid)).At(position).Turned({0, yaw, 0});
    Ground.Add(std::move(other.Ground)).At(position).Turned({0, yaw, 0});
    Shade.Add(std::move(other.Shade)).At(position).Turned({0, yaw, 0});
}

namespace {

/// The meshes of the three layers, built the first time `key` is asked for.
struct SceneryMeshes {
    MeshPtr Solid;
    MeshPtr Ground;
    MeshPtr Shade;
};

SceneryMeshes meshesOf(std::string_view key, const std::function<Scenery()>& describe, SceneryOptions options) {
    // Shared by the three builders, so that `describe` runs at most once per call, and only if a
    // builder runs. They hold it by reference and must run before this function returns.
    std::optional<Scenery> scenery;
    const auto build = [&](const char* name, Model Scenery::* layer, float detail) {
        // The detail is not part of the name, so a key should stand for one description at one
        // detail.
        return CachedMesh(fmt::format("{}/{}", key, name), [&] {
            if (!scenery) {
                scenery = describe();
            }
            return ((*scenery).*layer).Build(detail);
        });
    };
    // The shade keeps its full detail: with plainer corners each run of its triangles would spread over more ground,
    // and a close-up that sees some of it would draw more.
    const float shadeDetail = std::max(options.Detail, 1.0f);
    return {build("Solid", &Scenery::Solid, options.Detail), build("Ground", &Scenery::Ground, options.Detail),
            build("Shade", &Scenery::Shade, shadeDetail)};
}

} // namespace

void ShowScenery(Builder object, std::string_view key, const std::function<Scenery()>& describe,
                 SceneryOptions options) {
    const SceneryMeshes meshes = meshesOf(key, describe, options);
    const auto show = [&](const char* name, const MeshPtr& mesh, const MaterialPtr& material, bool isSolid) {
        // An empty layer gets no child, and so costs no draw call.
        if (mesh->TriangleCount() > 0) {
            const Builder part = object.Child(name).Shows(mesh, material);
            if (!isSolid || !options.CastsShadows) {
                part.CastsNoShadow();
            }
            if (options.Far && isSolid) {
                part.ShowsFar(*options.Far);
            }
        }
    };
    show("Solid", meshes.Solid, {}, true);
    show("Ground", meshes.Ground, {}, false);
    show("Shade", meshes.Shade, Materials::ContactShadow(), false);
}

void ReadyScenery(std::string_view key, const std::function<Scenery()>& describe, SceneryOptions options) {
    const SceneryMeshes meshes = meshesOf(key, describe, options);
    if (options.Far && meshes.Solid->TriangleCount() > 0) {
        FarVersionOf(meshes.Solid, options.Far->Detail);
    }
}

float Scatter(int seed) {
    auto bits = static_cast<std::uint32_t>(seed) * 0x9E3779B9u + 0x7F4A7C15u;
    bits = (bits ^ (bits >> 16)) * 0x85EBCA6Bu;
    bits = (bits ^ (bits >> 13)) * 0xC2B2AE35u;
    // Twenty-four bits fit a float exactly, so the largest result is 16777215 / 16777216 and 1 is
    // never reached. A negative seed only wraps round in the unsigned arithmetic.
    return static_cast<float>(bits >> 8) / static_cast<float>(1 << 24);
}

} // namespace Pellbrook::Content::Props
