/*
 * Shared widgets for the screens: a rewarded-ad button, a burst of flying coins and a set of
 * twinkling lights. The burst is the involved one: a single clip moves all the coins, finding them
 * by names that the clip and the objects get from the same function. The clip only spreads the
 * coins round the centre; the UIAcquired component receives them together with the animator.
 */
#include "content/screens/widgets.h"

#include "content/ui/icons.h"
#include "content/ui/sprite_cache.h"
#include "engine/animation/animator.h"

namespace Pellbrook::Content {
namespace {

constexpr int CoinCount = 18;
constexpr float CoinSize = 104;
// In degrees. Turning by it from coin to coin keeps neighbours in the count far apart and never
// lines them up in spokes.
constexpr float GoldenAngle = 137.5f;

// Used both for the clip's tracks and for the objects, so that the two can't drift apart.
std::string coinName(int index) {
    return fmt::format("Coin{}", index);
}

/// The coins spread like the seeds of a sunflower: evenly, but in no rows. They rise, clear of the finger.
Vec3 burstPlace(int index) {
    const Vec3 reach{290, 190, 0};
    const Vec3 rise{0, 120, 0};
    const float angle = glm::radians(GoldenAngle * static_cast<float>(index));
    // The square root gives every coin the same share of the area; without it they would crowd the
    // middle. The factor runs from about 0.17 for the first to 0.99 for the last, so no coin goes
    // beyond the reach.
    const float distance = std::sqrt((static_cast<float>(index) + 0.5f) / CoinCount);
    return rise + Vec3(std::cos(angle), std::sin(angle), 0) * reach * distance;
}

ClipPtr burstClip() {
    constexpr float SpreadTime = 0.3f;
    ClipBuilder clip("Play", UIAcquired::BurstTime);
    for (int index = 0; index < CoinCount; ++index) {
        // Outer coins leave first: the last index starts at 0.008 seconds and index 0 at 0.144,
        // which lands at 0.444. The clip's length has to cover that.
        const float start = 0.008f * static_cast<float>(CoinCount - index);
        const float end = start + SpreadTime;
        // Sizes cycle through 1, 0.9 and 0.8 and tilts from -28 to 28 degrees in steps of 14.
        // Cycles of 3 and 5 repeat together only after 15 coins, so the burst looks random yet is
        // the same every time.
        const float size = 1 - 0.1f * static_cast<float>(index % 3);
        const float tilt = 14.0f * static_cast<float>(index % 5 - 2);
        const std::string coin = coinName(index);
        clip.Active(coin, {{0, true}});
        clip.Position(coin, {{start, Vec3(0)}, {end, burstPlace(index), Ease::OutCubic}});
        clip.UniformScale(coin, {{start, 0}, {end, size, Ease::OutBack}});
        // Starts at six times the final tilt, so a coin that rests at 28 degrees spins in from
        // 168.
        clip.Rotation(coin, {{start, {0, 0, tilt * 6}}, {end, {0, 0, tilt}, Ease::OutQuad}});
    }
    return clip.Build();
}

SpritePtr twinkleSprite() {
    return SharedSprite("Twinkle", {.Size = Vec2(64)}, [](Painter& painter) {
        // A thin upright diamond; melted with its copy turned by 90 degrees, it makes a star with
        // four points.
        const FlatShape ray = FlatShape::Polygon({{0, 30}, {5, 0}, {0, -30}, {-5, 0}});
        painter.Fill(FlatShape::Circle({0, 0}, 13), Colors::White.WithAlpha(0.5f), 24);
        painter.Fill(ray.Melted(ray.Turned(90), 8), Colors::White);
    });
}

} // namespace

Ref<UIRewardButton> RewardButton(UiBuilder glossyButton) {
    // The component joins the button on the same object, so the object must already be a button
    // when this is called.
    return glossyButton.Add<UIRewardButton>({._button = glossyButton, ._loading = LoadingMark(glossyButton)});
}

Ref<UIAcquired> FlyingCoins(UiBuilder parent) {
    const UiBuilder root = parent.Child("FlyingCoins").Place({0, 0}, {0, 0});
    const UiBuilder burst = root.Child("Burst").Place({0, 0}, {0, 0});
    std::vector<Ref<Image>> coins;
    for (int index = 0; index < CoinCount; ++index) {
        // The objects are made in index order, the same order that the clip's names follow.
        coins.push_back(burst.Child(coinName(index)).Place({0, 0}, Vec2(CoinSize)).ShowsIcon(Icons::Get(Icon::Coin)));
    }
    // The animator goes on the burst, the direct parent of the coins, since the clip names them
    // without a longer path.
    return root.Add<UIAcquired>(
        {._parts = coins, ._animator = burst.Add<Animator>({._states = {{"Play", burstClip()}}})});
}

void Twinkles(UiBuilder parent, std::initializer_list<Vec2> points) {
    // Every other one shrinks while its neighbours swell.
    for (bool isLarge = true; const Vec2& point : points) {
        // The sign of the pulse sets its direction: large lights shrink and small ones grow. The
        // first point gets a large one, so the order of the points decides which is which.
        Pulses(parent.Child("Twinkle").Place(point, Vec2(isLarge ? 70 : 28)).Shows(twinkleSprite()),
               isLarge ? -0.6f : 1.0f);
        isLarge = !isLarge;
    }
}

} // namespace Pellbrook::Content
