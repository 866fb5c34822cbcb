#include "content/levels/carwash/car_dirt.h"

#include "content/levels/carwash/foam_heaps.h"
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
/// A film's picture holds two views of the car: its lower half from the side, up to this height, and its upper half
/// from above, over its width and a little more. Both span the car's length. Surfaces that face up take the view from
/// above, so that the brushes on the flanks and the one on the bonnet each paint their own.
constexpr float PictureHeight = 2.2f;
constexpr float PictureWidthGrowth = 1.1f;
constexpr float UpwardFacing = 0.55f;
const Vec2i PictureTexels{256, 256};

constexpr Color Grime = Color::Hex(0x8F7E62, 0.86f);
constexpr Color Mud = Color::Hex(0x6B5A48, 0.92f);
constexpr Color Dust = Color::Hex(0xC2B59A, 0.8f);
/// Lather is not quite one white: dabs of these mottle it.
constexpr std::array LatherTints{Color::Hex(0xFAFDFF, 0.92f), Color::Hex(0xE8F5FF, 0.88f), Color::Hex(0xF4F0FF, 0.9f)};
/// A dab builds the lather a share of the way: where the brushes pass again it grows thicker.
constexpr float LatherStrength = 0.55f;
/// Lather spreads wider than the grime that one dab takes, so that the paint shows clean only once it is rinsed.
constexpr float LatherSpread = 1.6f;
/// Lather is rinsed a little wider than it was laid, so that no rim is left.
constexpr float RinseGrowth = 1.3f;
/// How long a mark takes to swell to its size when it lands.
constexpr float SwellSeconds = 0.3f;

Vec2 sideUv(Vec3 local, Vec2 span) {
    return {local.z / span.x + 0.5f, 0.5f * local.y / PictureHeight};
}

Vec2 topUv(Vec3 local, Vec2 span) {
    const float across = Clamp01(local.x / (span.y * PictureWidthGrowth) + 0.5f);
    return {local.z / span.x + 0.5f, 0.5f + 0.5f * across};
}

/// Dusty on top, muddy low down, with splashes.
TexturePtr grimePicture() {
    Bitmap pixels(PictureTexels);
    const int half = PictureTexels.y / 2;
    for (int y = 0; y < PictureTexels.y; ++y) {
        const float height = (static_cast<float>(y % half) + 0.5f) / static_cast<float>(half);
        const Color side = height < 0.3f ? Lerp(Mud, Grime, height / 0.3f) : Lerp(Grime, Dust, (height - 0.3f) / 0.7f);
        const Color base = y < half ? side : Lerp(Grime, Dust, 0.8f);
        for (int x = 0; x < PictureTexels.x; ++x) {
            const float speck = Props::Scatter(x * 7919 + y * 104729);
            pixels.At(x, y) = Pixel::From(speck > 0.93f ? Mud : Lerp(base, Dust, 0.25f * speck));
        }
    }
    return MakeTexture(std::move(pixels));
}

bool facesUp(const Mesh& body, const std::array<std::uint32_t, 3>& corners) {
    const Vec3 a = body.Vertices[corners[0]].Position;
    const Vec3 normal = glm::cross(body.Vertices[corners[1]].Position - a, body.Vertices[corners[2]].Position - a);
    return glm::length(normal) > 0 && glm::normalize(normal).y > UpwardFacing;
}

/// A shell over the paint. A corner shared by an upward face and a side face is split, one for each view.
Mesh film(const Mesh& body, Vec2 span, float lift) {
    Mesh shell;
    std::array<std::vector<std::int64_t>, 2> remap;
    remap.fill(std::vector<std::int64_t>(body.Vertices.size(), -1));
    for (std::size_t i = 0; i + 2 < body.Indices.size(); i += 3) {
        const std::array corners{body.Indices[i], body.Indices[i + 1], body.Indices[i + 2]};
        if (std::ranges::any_of(corners, [&](std::uint32_t c) { return body.Vertices[c].Gloss < PaintGloss; })) {
            continue;
        }
        const bool isTop = facesUp(body, corners);
        std::vector<std::int64_t>& ids = remap[isTop ? 1 : 0];
        for (const std::uint32_t corner : corners) {
            if (ids[corner] < 0) {
                Vertex vertex = body.Vertices[corner];
                vertex.Position += vertex.Normal * lift;
                vertex.Uv = isTop ? topUv(vertex.Position, span) : sideUv(vertex.Position, span);
                vertex.Tint = Colors::White;
                vertex.Gloss = 0.1f;
                ids[corner] = static_cast<std::int64_t>(shell.Vertices.size());
                shell.Vertices.push_back(vertex);
            }
            shell.Indices.push_back(static_cast<std::uint32_t>(ids[corner]));
        }
    }
    return shell;
}

MeshPtr filmMesh(const Vehicles::CarLook& look, const char* name, float lift) {
    const Vec2 span{look.Recipe().Length, look.Recipe().Width};
    return CachedMesh(std::string("CarWash/") + name + "/" + look.Key(),
                      [&] { return film(*Vehicles::CarBodyMesh(look, {.Mud = false}), span, lift); });
}

} // namespace

void AddCarFilms(Builder car, const Vehicles::CarLook& look) {
    const Vec2 span{look.Recipe().Length, look.Recipe().Width};
    const MaterialPtr dirt = Materials::Transparent();
    dirt->SetPicture(grimePicture());
    car.Child("Dirt").Shows(filmMesh(look, "Dirt", DirtLift), dirt).With<PaintCanvas>().Add<CarFilm>({._span = span});

    const MaterialPtr lather = Materials::Transparent();
    lather->SetPicture(MakeTexture(Bitmap(PictureTexels, LatherTints[0].WithAlpha(0))));
    car.Child("Lather")
        .Shows(filmMesh(look, "Lather", LatherLift), lather)
        .With<PaintCanvas>()
        .Add<CarFilm>({._span = span});
}

void ReadyCarFilms(const Vehicles::CarLook& look) {
    filmMesh(look, "Dirt", DirtLift);
    filmMesh(look, "Lather", LatherLift);
}

void CarFilm::Dab(Vec3 worldPoint, const PaintBrush& brush) {
    const ObjectRef car = Object()->Parent();
    const Vec3 local = glm::inverse(car->Rotation()) * (worldPoint - car->Position());
    const Ref<PaintCanvas> canvas = Object()->Get<PaintCanvas>();
    canvas->PaintAtUv(brush, sideUv(local, _span));
    canvas->PaintAtUv(brush, topUv(local, _span));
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
    if (_hasLanded) {
        // Hundreds of marks stay on the car once they have landed, with nothing left to watch for.
        StopUpdates();
    }
}

void FoamDab::land() {
    const int seed = seedOf(Object()->Position());
    const Color tint = LatherTints[static_cast<std::size_t>(seed & 0xFFFF) % LatherTints.size()];
    dab("Dirt", {.Radius = _reach, .Softness = 0.5f});
    dab("Lather", {.Tint = tint, .Radius = _reach * LatherSpread, .Softness = 0.6f, .Strength = LatherStrength});
    if (joinsNeighbour()) {
        Object()->Get<MeshRenderer>()->SetEnabled(false);
    } else {
        heaps()->File(Ref<FoamDab>(this));
        swell().Forget();
    }
    rinse().Forget();
}

bool FoamDab::ShowsBubbles() const {
    return Object()->IsActiveInHierarchy() && Object()->Get<MeshRenderer>()->IsEnabled();
}

bool FoamDab::joinsNeighbour() const {
    return _joinsWithin > 0 && heaps()->HasHeapWithin(Object()->Position(), _joinsWithin, this);
}

Ref<FoamHeaps> FoamDab::heaps() const {
    const ObjectRef part = Object()->Parent();
    const Ref<FoamHeaps> heaps = part->Get<FoamHeaps>();
    return heaps ? heaps : part->Add<FoamHeaps>();
}

void FoamDab::dab(const char* film, const PaintBrush& brush) const {
    for (ObjectRef at = Object()->Parent(); at; at = at->Parent()) {
        if (const ObjectRef layer = at->Find(film)) {
            layer->Get<CarFilm>()->Dab(Object()->Position(), brush);
            return;
        }
    }
}

Task<> FoamDab::swell() {
    const ObjectRef self = Object();
    const int seed = seedOf(self->Position());
    // Its bubbles lie off its middle: turned at random, neighbouring dabs spread into one another.
    self->SetRotation(self->Rotation() * FromEuler({0, 360 * Props::Scatter(seed), 0}));
    const Vec3 size = self->LocalScale() * (0.7f + 0.6f * Props::Scatter(seed + 1));
    self->SetLocalScale(size * 0.2f);
    co_await Tween::Scale(self, size, SwellSeconds).Eased(Ease::OutBack).AsTask();
}

Task<> FoamDab::rinse() {
    const int seed = seedOf(Object()->Position());
    co_await Delay(SwellSeconds + _latherStays * (0.8f + 0.4f * Props::Scatter(seed + 2)));
    dab("Lather", {.Radius = _reach * LatherSpread * RinseGrowth, .Softness = 0.5f});
}

} // namespace Pellbrook::Content
