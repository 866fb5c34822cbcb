#include "content/levels/carwash/car_dirt.h"

#include "content/models/props/scenery.h"
#include "content/models/vehicles/car.h"
#include "engine/mesh/mesh_cache.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/paint_canvas.h"
#include "engine/tween/tween.h"

namespace Pellbrook::Content {
namespace {

/// Car paint is glossier than anything else on a car: only it gets grime.
constexpr float PaintGloss = 0.8f;
constexpr float FilmLift = 0.008f;
/// The film is seen from the side: its picture spans the car's length and this height.
constexpr float PictureHeight = 2.2f;
const Vec2i PictureTexels{256, 128};

constexpr Color Grime = Color::Hex(0x8F7E62, 0.86f);
constexpr Color Mud = Color::Hex(0x6B5A48, 0.92f);
constexpr Color Dust = Color::Hex(0xC2B59A, 0.8f);

Vec2 uvOf(Vec3 local, float length) {
    return {local.z / length + 0.5f, local.y / PictureHeight};
}

/// Dusty on top, muddy low down, with splashes.
TexturePtr grimePicture() {
    Bitmap pixels(PictureTexels);
    for (int y = 0; y < PictureTexels.y; ++y) {
        const float height = (static_cast<float>(y) + 0.5f) / static_cast<float>(PictureTexels.y);
        const Color base = height < 0.3f ? Lerp(Mud, Grime, height / 0.3f) : Lerp(Grime, Dust, (height - 0.3f) / 0.7f);
        for (int x = 0; x < PictureTexels.x; ++x) {
            const float speck = Props::Scatter(x * 7919 + y * 104729);
            pixels.At(x, y) = Pixel::From(speck > 0.93f ? Mud : Lerp(base, Dust, 0.25f * speck));
        }
    }
    return MakeTexture(std::move(pixels));
}

Mesh film(const Mesh& body, float length) {
    Mesh shell;
    std::vector<std::int64_t> remap(body.Vertices.size(), -1);
    for (std::size_t i = 0; i + 2 < body.Indices.size(); i += 3) {
        const std::array corners{body.Indices[i], body.Indices[i + 1], body.Indices[i + 2]};
        if (std::ranges::any_of(corners, [&](std::uint32_t c) { return body.Vertices[c].Gloss < PaintGloss; })) {
            continue;
        }
        for (const std::uint32_t corner : corners) {
            if (remap[corner] < 0) {
                Vertex vertex = body.Vertices[corner];
                vertex.Position += vertex.Normal * FilmLift;
                vertex.Uv = uvOf(vertex.Position, length);
                vertex.Tint = Colors::White;
                vertex.Gloss = 0.1f;
                remap[corner] = static_cast<std::int64_t>(shell.Vertices.size());
                shell.Vertices.push_back(vertex);
            }
            shell.Indices.push_back(static_cast<std::uint32_t>(remap[corner]));
        }
    }
    return shell;
}

/// The car's root: the parent that carries its grime.
ObjectRef carOf(ObjectRef mark) {
    for (ObjectRef at = mark->Parent(); at; at = at->Parent()) {
        if (at->Find("Dirt")) {
            return at;
        }
    }
    return {};
}

} // namespace

void AddCarDirt(Builder car, const Vehicles::CarLook& look) {
    const float length = look.Recipe().Length;
    const MeshPtr mesh = CachedMesh("CarWash/Dirt/" + look.Key(),
                                    [&] { return film(*Vehicles::CarBodyMesh(look, {.Mud = false}), length); });
    const MaterialPtr material = Materials::Transparent();
    material->SetPicture(grimePicture());
    car.Child("Dirt").Shows(mesh, material).With<PaintCanvas>().Add<DirtFilm>({._length = length});
}

void DirtFilm::Wipe(Vec3 worldPoint, float reach) {
    const ObjectRef car = Object()->Parent();
    const Vec3 local = glm::inverse(car->Rotation()) * (worldPoint - car->Position());
    Object()->Get<PaintCanvas>()->PaintAtUv({.Radius = reach, .Softness = 0.5f}, uvOf(local, _length));
}

void FoamDab::OnEnable() {
    if (const ObjectRef car = carOf(Object())) {
        car->Find("Dirt")->Get<DirtFilm>()->Wipe(Object()->Position(), _reach);
    }
    runOff().Forget();
}

Task<> FoamDab::runOff() {
    const ObjectRef self = Object();
    // Each dab lies a little differently, so that rows of them read as lather.
    const Vec3 at = self->Position() * 1000.0f;
    const int seed = static_cast<int>(at.x) * 73 + static_cast<int>(at.y) * 151 + static_cast<int>(at.z) * 283;
    self->SetRotation(FromEuler({0, 360 * Props::Scatter(seed), 0}));
    const Vec3 size = self->LocalScale() * (0.8f + 0.6f * Props::Scatter(seed + 1));
    self->SetLocalScale(size * 0.2f);
    co_await Tween::Scale(self, size, 0.25f).AsTask();
    co_await Delay(_stays);
    co_await Tween::Scale(self, size * 0.1f, 0.6f).AsTask();
    self->SetActive(false);
}

} // namespace Pellbrook::Content
