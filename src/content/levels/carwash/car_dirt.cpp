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
/// The lather lies over the grime.
constexpr float DirtLift = 0.008f;
constexpr float LatherLift = 0.016f;
/// The film is seen from the side: its picture spans the car's length and this height.
constexpr float PictureHeight = 2.2f;
const Vec2i PictureTexels{256, 128};

constexpr Color Grime = Color::Hex(0x8F7E62, 0.86f);
constexpr Color Mud = Color::Hex(0x6B5A48, 0.92f);
constexpr Color Dust = Color::Hex(0xC2B59A, 0.8f);
/// Lather is not quite one white: dabs of these mottle it.
constexpr std::array LatherTints{Color::Hex(0xFAFDFF, 0.92f), Color::Hex(0xE8F5FF, 0.88f), Color::Hex(0xF4F0FF, 0.9f)};
/// A dab builds the lather a share of the way: where the brushes pass again it grows thicker.
constexpr float LatherStrength = 0.55f;
/// Lather runs off a little wider than it was laid, so that no rim is left.
constexpr float RinseGrowth = 1.3f;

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

Mesh film(const Mesh& body, float length, float lift) {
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
                vertex.Position += vertex.Normal * lift;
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

} // namespace

void AddCarFilms(Builder car, const Vehicles::CarLook& look) {
    const float length = look.Recipe().Length;
    const auto shell = [&](const char* name, float lift) {
        return CachedMesh(std::string("CarWash/") + name + "/" + look.Key(),
                          [&] { return film(*Vehicles::CarBodyMesh(look, {.Mud = false}), length, lift); });
    };
    const MaterialPtr dirt = Materials::Transparent();
    dirt->SetPicture(grimePicture());
    car.Child("Dirt").Shows(shell("Dirt", DirtLift), dirt).With<PaintCanvas>().Add<CarFilm>({._length = length});

    const MaterialPtr lather = Materials::Transparent();
    lather->SetPicture(MakeTexture(Bitmap(PictureTexels, LatherTints[0].WithAlpha(0))));
    car.Child("Lather")
        .Shows(shell("Lather", LatherLift), lather)
        .With<PaintCanvas>()
        .Add<CarFilm>({._length = length});
}

void CarFilm::Dab(Vec3 worldPoint, const PaintBrush& brush) {
    const ObjectRef car = Object()->Parent();
    const Vec3 local = glm::inverse(car->Rotation()) * (worldPoint - car->Position());
    Object()->Get<PaintCanvas>()->PaintAtUv(brush, uvOf(local, _length));
}

namespace {

/// Each dab lies a little differently, by where it landed, so that many of them read as one lather.
int seedOf(Vec3 point) {
    const Vec3 at = point * 1000.0f;
    return static_cast<int>(at.x) * 73 + static_cast<int>(at.y) * 151 + static_cast<int>(at.z) * 283;
}

} // namespace

void FoamDab::OnEnable() {
    OnUpdate();
}

void FoamDab::OnUpdate() {
    if (!_hasLanded && Object()->Get<MeshRenderer>()->IsEnabled()) {
        _hasLanded = true;
        land();
    }
}

void FoamDab::land() {
    const int seed = seedOf(Object()->Position());
    const Color tint = LatherTints[static_cast<std::size_t>(seed & 0xFFFF) % LatherTints.size()];
    dab("Dirt", {.Radius = _reach, .Softness = 0.5f});
    dab("Lather", {.Tint = tint, .Radius = _reach, .Softness = 0.6f, .Strength = LatherStrength});
    runOff().Forget();
}

void FoamDab::dab(const char* film, const PaintBrush& brush) const {
    for (ObjectRef at = Object()->Parent(); at; at = at->Parent()) {
        if (const ObjectRef layer = at->Find(film)) {
            layer->Get<CarFilm>()->Dab(Object()->Position(), brush);
            return;
        }
    }
}

Task<> FoamDab::runOff() {
    const ObjectRef self = Object();
    const int seed = seedOf(self->Position());
    // Its bubbles lie off its middle: turned at random, neighbouring dabs spread into one another.
    self->SetRotation(self->Rotation() * FromEuler({0, 360 * Props::Scatter(seed), 0}));
    const Vec3 size = self->LocalScale() * (0.7f + 0.6f * Props::Scatter(seed + 1));
    self->SetLocalScale(size * 0.2f);
    co_await Tween::Scale(self, size, 0.3f).Eased(Ease::OutBack).AsTask();
    co_await Delay(_stays * (0.8f + 0.4f * Props::Scatter(seed + 2)));
    co_await Tween::Scale(self, size * 0.1f, 0.6f).AsTask();
    self->Get<MeshRenderer>()->SetEnabled(false);
    co_await Delay(_latherStays);
    dab("Lather", {.Radius = _reach * RinseGrowth, .Softness = 0.5f});
    self->SetActive(false);
}

} // namespace Pellbrook::Content
