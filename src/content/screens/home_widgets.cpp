/*
 * Provides the coin counter and the sliding animation for the home screen, each returning the
 * component that runs it.
 */
#include "content/screens/home_widgets.h"

#include "content/ui/icons.h"
#include "content/ui/plate_sprites.h"
#include "content/ui/ui_kit.h"
#include "day/home/ui_coin_updater.h"
#include "engine/ui/ui_tweens.h"

namespace Pellbrook::Content {
namespace {

constexpr float SlideInSeconds = 0.34f;
constexpr float SlideOutSeconds = 0.24f;

} // namespace

// `right` is the space to keep free at the frame's right edge. Half the width is added to reach
// the centre: 196 puts it 361 from the edge.
Ref<Day::UICoinUpdater> CoinCounter(UiBuilder frame, float right) {
    const Vec2 size(330, 94);
    const UiBuilder counter = frame.Child("Coins").Place(Anchor::TopRight, {-right - size.x / 2, -TopBarDepth}, size);
    const UiBuilder balance = Pill(counter, "0", Icons::Get(Icon::Coin));
    const UiBuilder income = counter.Child("Income").Place(Anchor::Bottom, {24, -40}, {250, 56});
    income.Shows(Sprites::Rounded(28), UiColors::Ink.WithAlpha(0.85f));
    income.Says("", TextStyles::Body.Sized(36).Colored(UiColors::Gold).OnOneLine());
    return counter.Add<Day::UICoinUpdater>({._coinPerSecText = income, ._coinText = balance});
}

// `parts` must not be empty, since the largest delay is taken from it. With a longest delay of
// 0.08, "Show" lasts 0.42 seconds, enough for the last part to arrive.
Ref<Animator> SlidesInAndOut(UiBuilder screen, const std::vector<SlidingPart>& parts) {
    const float lastDelay = std::ranges::max(parts, {}, &SlidingPart::Delay).Delay;
    ClipBuilder show("Show", lastDelay + SlideInSeconds);
    ClipBuilder hide("Hide", SlideOutSeconds);
    for (const SlidingPart& part : parts) {
        const Vec2 away(0, part.Away);
        show.Property(part.Name, UiProperty::AnchoredPosition,
                      {{part.Delay, away}, {part.Delay + SlideInSeconds, Vec2(0), Ease::OutBack}});
        // Delays are left out here, so all parts leave together.
        hide.Property(part.Name, UiProperty::AnchoredPosition, {{0, Vec2(0)}, {SlideOutSeconds, away, Ease::InBack}});
    }
    return screen.Add<Animator>({._states = {{"Show", show.Build()}, {"Hide", hide.Build()}}});
}

} // namespace Pellbrook::Content
