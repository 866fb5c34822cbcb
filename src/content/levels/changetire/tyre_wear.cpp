#include "content/levels/changetire/tyre_wear.h"

#include "content/models/vehicles/car_recipe.h"
#include "content/models/vehicles/finishes.h"
#include "engine/mesh/kit.h"

namespace Pellbrook::Content::TyreWear {
namespace {

using namespace Engine;

// Both are described lying down, outer face up (+Y), and stood up at the end as the car's wheels are.
constexpr float Half = Vehicles::TyreWidth / 2;

constexpr int BlocksPerRow = 30;
/// Each block, across the tread, along the wheel's axle and out from the crown.
const Vec3 BlockSize{0.048f, 0.058f, 0.034f};
/// How far a block stands out of the crown: the depth of the grooves that a new tyre shows.
constexpr float BlockProud = 0.014f;
/// The two rows, either side of a middle groove.
constexpr float RowOffset = 0.036f;
/// Deeper and blacker than the crown, so that the tread reads as blocks from a little way off.
constexpr Finish NewRubber{.Tint = Color::Hex(0x23263A), .Gloss = 0.1f, .Shade = 0};

/// The crown of a run tyre is polished by the road, and paler than the rest.
constexpr float CrownHalf = Half * 0.5f;
constexpr float CrownLift = 0.003f;
constexpr Finish Polished{.Tint = Color::Hex(0x6B6F80), .Gloss = 0.6f, .SelfLight = 0.05f, .Shade = 0};

/// A scuff is a few scrapes side by side, where the wall has run along a kerb.
struct Scuff {
    float Degrees;  ///< Round the wheel.
    float AtRadius; ///< As a share of the tyre's radius.
    float Length;   ///< Of its longest scrape.
};
const std::array<Scuff, 5> Scuffs{{
    {20, 0.86f, 0.14f},
    {95, 0.83f, 0.09f},
    {160, 0.87f, 0.17f},
    {230, 0.84f, 0.11f},
    {300, 0.86f, 0.13f},
}};
constexpr int ScrapesPerScuff = 3;
constexpr float ScrapeWidth = 0.007f;
constexpr float ScrapeSpacing = 0.013f;
/// The outer wall, where the scuffs lie, curves in a little from the rim towards the crown.
constexpr float WallHeight = Half * 0.97f;
constexpr float ScuffLift = 0.003f;
constexpr Finish Scuffed{.Tint = Color::Hex(0x8C8A94), .Gloss = 0, .SelfLight = 0.05f, .Shade = 0};

Model standUp(Model lying) {
    Model stood;
    stood.Add(std::move(lying)).Turned({0, -90, 0}).Turned({0, 0, -90}).Shaded(0);
    Model facingOut;
    facingOut.Add(std::move(stood)).Scaled({-1, 1, 1});
    return facingOut;
}

} // namespace

Model DeepTread(float radius) {
    const float middle = radius + BlockProud - BlockSize.z / 2;
    const float stagger = 180.0f / BlocksPerRow;
    Model lying;
    for (const float side : {-1.0f, 1.0f}) {
        const float degrees = side > 0 ? stagger : 0;
        const float angle = glm::radians(degrees);
        lying.Add(Box(BlockSize))
            .Turned({0, degrees, 0})
            .At({std::sin(angle) * middle, side * RowOffset, std::cos(angle) * middle})
            .Around(BlocksPerRow)
            .Painted(NewRubber);
    }
    return standUp(std::move(lying));
}

Model BaldTread(float radius) {
    Model lying;
    lying.Add(Lathe({{radius + CrownLift, -CrownHalf}, {radius + CrownLift, CrownHalf}}, 30, 40)).Painted(Polished);
    for (const Scuff& scuff : Scuffs) {
        const float angle = glm::radians(scuff.Degrees);
        for (int scrape = 0; scrape < ScrapesPerScuff; ++scrape) {
            // The middle scrape is the longest; those beside it tail off.
            const float offset = static_cast<float>(scrape - ScrapesPerScuff / 2);
            const float along = scuff.AtRadius * radius + offset * ScrapeSpacing;
            const float length = scuff.Length * (1 - 0.3f * std::abs(offset));
            lying.Add(FlatPolygon(Ellipse({length / 2, ScrapeWidth / 2}, 10)))
                .Turned({0, scuff.Degrees, 0})
                .At({std::sin(angle) * along, WallHeight + ScuffLift, std::cos(angle) * along})
                .Painted(Scuffed);
        }
    }
    return standUp(std::move(lying));
}

} // namespace Pellbrook::Content::TyreWear
