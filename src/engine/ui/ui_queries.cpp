/*
 * Answers what a player could see or tap at this moment by walking the canvases from front to
 * back. Both walks rest on one test that turns a spot of a rectangle into a screen point, or into
 * nothing when it falls outside the screen. Nothing is cached, so a result holds only until the UI
 * changes.
 */
#include "engine/ui/ui_queries.h"

#include "engine/runtime/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/pointer_target.h"
#include "engine/ui/text.h"

namespace Engine {

namespace {

// `fraction` runs from 0 to 1 across the rectangle: in an area from (-100, -20) sized 200 by 40,
// (0.5, 0.1) is the local point (0, -16). `ToScreen` may itself give no point.
std::optional<Vec2> pointOnScreen(const RectTransform& rect, Vec2 fraction) {
    const Rect area = rect.Area();
    const std::optional<Vec2> point = rect.ToScreen(area.Min + area.Size() * fraction);
    return point && Rect{{0, 0}, Screen::Size()}.Contains(*point) ? point : std::nullopt;
}

} // namespace

std::vector<Ref<Text>> VisibleTexts() {
    std::vector<Ref<Text>> texts;
    for (const Ref<Canvas>& canvas : Canvas::FrontToBack()) {
        WalkCanvas(*canvas, [&texts](const RectTransform& rect, const InheritedLook& look) {
            const Ref<Text> text = rect.Object()->Get<Text>();
            if (text && text->IsSeen(look) && !text->GetText().empty() && pointOnScreen(rect, Anchor::Center)) {
                texts.push_back(text);
            }
        });
    }
    return texts;
}

std::optional<Vec2> TapPoint(const Button& button) {
    const Ref<RectTransform> rect = button.Object()->Get<RectTransform>();
    if (!rect || !button.TakesClicks()) {
        return std::nullopt;
    }
    // The middle is tried first, then spots a tenth of the way in from each edge, so a partly
    // covered button can still be found.
    for (const Vec2& fraction :
         {Anchor::Center, Vec2(0.5f, 0.1f), Vec2(0.5f, 0.9f), Vec2(0.1f, 0.5f), Vec2(0.9f, 0.5f)}) {
        const std::optional<Vec2> point = pointOnScreen(*rect, fraction);
        // Hitting the rectangle is not enough: the pointer's receiver must be this very button, or
        // something else would take the tap.
        if (point && PointerTarget::At(*point).Receiver == button.Object()) {
            return point;
        }
    }
    return std::nullopt;
}

std::vector<ReachableButton> ReachableButtons() {
    std::vector<ReachableButton> buttons;
    for (const Ref<Canvas>& canvas : Canvas::FrontToBack()) {
        WalkCanvas(*canvas, [&buttons](const RectTransform& rect, const InheritedLook&) {
            const Ref<Button> button = rect.Object()->Get<Button>();
            if (const std::optional<Vec2> point = button ? TapPoint(*button) : std::nullopt) {
                buttons.push_back({button, *point});
            }
        });
    }
    return buttons;
}

} // namespace Engine
