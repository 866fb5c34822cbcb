/*
 * Builds a hand that acts out a gesture, and moves it frame by frame. HintHand assembles the
 * images and hands them to a GestureActor together with the curves from choreographyOf. The actor
 * keeps one clock, evaluates the curves at that time and poses the parts from the results. It
 * locates both spots anew for each pose, so the hand follows targets that move.
 */
#include "content/ui/hint_hand.h"

#include "content/ui/hint_sprites.h"
#include "content/ui/motions.h"
#include "content/ui/plate_sprites.h"
#include "engine/render/camera.h"
#include "engine/tween/curve.h"
#include "engine/ui/canvas_group.h"

namespace Pellbrook::Content {

namespace {

constexpr float HandScale = 0.8f;
constexpr float HandTilt = 24;
constexpr float RippleSize = 230;
constexpr float ChargeSize = 170;
constexpr float GoalSize = 150;
constexpr float DotSize = 30;
constexpr float DotSpacing = 58;
constexpr int MostDots = 20;

/// One round of a gesture. Times are seconds; every value runs from 0 to 1.
struct Choreography {
    // The clock wraps at this length, so a gesture must either end as it began or be faded out by
    // then.
    float Length;
    Curve Press;
    Curve Ripple;
    // With the defaults of these three the hand stays at its first spot, shows no charge and is
    // opaque throughout.
    Curve Travel = {{0, 0}};
    Curve Charge = {{0, 0}};
    Curve Opacity = {{0, 1}};
};

Choreography choreographyOf(Gesture gesture) {
    // The ripple starts at 0.28 s, the moment at which the presses below reach 1. Shift one and
    // the other must follow, or the ripple no longer starts at the touch.
    const Curve landing{{0.28f, 0}, {0.8f, 1, Ease::OutCubic}};
    switch (gesture) {
    case Gesture::Tap:
        return {
            .Length = 0.95f, .Press = {{0.1f, 0}, {0.28f, 1, Ease::InQuad}, {0.4f, 1}, {0.75f, 0}}, .Ripple = landing};
    case Gesture::Hold:
        // The charge fills evenly from 0.3 to 1.6 s, while the finger is fully down, and is empty
        // again by 1.7 s, before the finger has lifted.
        return {.Length = 2.1f,
                .Press = {{0.1f, 0}, {0.28f, 1, Ease::InQuad}, {1.65f, 1}, {1.95f, 0}},
                .Ripple = landing,
                .Charge = {{0.3f, 0}, {1.6f, 1, Ease::Linear}, {1.7f, 0, Ease::Step}}};
    case Gesture::Swipe:
        // The finger begins to lift at 0.8 s, before the travel ends at 0.95 s, which makes it a
        // flick. The opacity is 0 from 1.3 s to the end and at the start, which hides the jump
        // back to the first spot.
        return {.Length = 1.35f,
                .Press = {{0.1f, 0}, {0.28f, 1, Ease::InQuad}, {0.8f, 1}, {1.1f, 0}},
                .Ripple = landing,
                .Travel = {{0.35f, 0}, {0.95f, 1, Ease::InOutCubic}},
                .Opacity = {{0, 0}, {0.12f, 1}, {1.05f, 1}, {1.3f, 0}}};
    case Gesture::Drag:
        // Unlike a swipe, the whole way, from 0.5 to 1.45 s, falls within the full press from 0.28
        // to 1.6 s: the finger puts its load down before it lifts.
        return {.Length = 2.1f,
                .Press = {{0.1f, 0}, {0.28f, 1, Ease::InQuad}, {1.6f, 1}, {1.85f, 0}},
                .Ripple = landing,
                .Travel = {{0.5f, 0}, {1.45f, 1, Ease::InOutSine}},
                .Opacity = {{0, 0}, {0.12f, 1}, {1.8f, 1}, {2.05f, 0}}};
    case Gesture::Rub:
        break;
    }
    // The way ends at 0 just as the round does, so it repeats without a jump and needs no fade.
    // The press stays at 1, and the ripple at 0, which hides it.
    return {.Length = 1.5f, .Press = {{0, 1}}, .Ripple = {{0, 0}}, .Travel = {{0, 0}, {0.75f, 1}, {1.5f, 0}}};
}

struct GestureActorFields {
    Choreography _dance;
    Spot _from;
    Spot _to;
    Ref<CanvasGroup> _finger;
    ObjectRef _hand;
    Ref<Image> _contact;
    Ref<Image> _ripple;
    Ref<Image> _charge;
    // Only some gestures have these.
    Ref<RectTransform> _arrow;
    // Filled together with _goal, which is what pose() tests before it moves either.
    std::vector<ObjectRef> _dots;
    ObjectRef _goal;
    Reach _reach = Reach::FromBelow;
};

/// Plays a choreography between two spots, which may move meanwhile.
class GestureActor : public Authored<GestureActorFields> {
protected:
    void OnEnable() override {
        _time = 0;
        // Poses at once, so that the hand does not appear where it was when it was last switched
        // off.
        pose();
    }

private:
    void OnLateUpdate() override {
        // Unscaled time keeps the hand moving while the game's time is slowed or stopped. Running
        // late in the frame lets targets move first.
        _time = Wrap(_time + Time::UnscaledDelta(), _dance.Length);
        pose();
    }

    // Gives a spot in the local coordinates of the figure. A fixed spot is its offset as it
    // stands. An object's position is first brought to the screen, then into the figure; the
    // offset is added last.
    Vec2 locate(const Spot& spot) const {
        const Ref<Camera> camera = Camera::Current();
        if (!spot.Over) {
            return spot.Offset;
        }
        const Ref<Canvas> canvas = spot.Over->GetInParents<Canvas>();
        // Positions on a screen canvas are taken as screen positions already, and only the others
        // go through the camera. Without a camera everything counts as on screen, so the camera is
        // not used when it is null.
        const bool isOnScreen = !camera || (canvas && !canvas->IsInWorld());
        const Vec2 seen = isOnScreen ? spot.Over->Position() : camera->WorldToScreen(spot.Over->Position());
        return Vec2(Object()->ToLocal({seen, 0})) + spot.Offset;
    }

    void pose() {
        const Vec2 from = locate(_from);
        const Vec2 to = locate(_to);
        // The alpha of the group fades the hand, its contact and its charge together. The ripple,
        // arrow, dots and goal lie outside the group and do not fade with it.
        _finger->Object()->SetLocalPosition({Lerp(from, to, _dance.Travel.Evaluate(_time)), 0});
        _finger->SetAlpha(_dance.Opacity.Evaluate(_time));
        poseHand(_dance.Press.Evaluate(_time));
        poseRipple(_dance.Ripple.Evaluate(_time), from);
        _charge->SetFillAmount(_dance.Charge.Evaluate(_time));
        if (_arrow) {
            poseArrow(from, to);
        }
        if (_goal) {
            poseDots(from, to);
        }
    }

    void poseHand(float press) {
        // It hovers a little off its spot, on the side that it comes from, and leans so that its fingertip is the end
        // nearest to the spot.
        const bool isFromAbove = _reach == Reach::FromAbove;
        const Vec3 hovering = isFromAbove ? Vec3(-26, 34, 0) : Vec3(26, -34, 0);
        const float lean = isFromAbove ? -1 : 1;
        // The offset shrinks to nothing at full press, which puts the fingertip on the spot.
        // Meanwhile the scale falls from 0.8 * 1.12 = 0.896 to 0.768 and the tilt grows from 24 to
        // 31 degrees.
        _hand->SetLocalPosition(hovering * (1 - press));
        _hand->SetLocalScale(HandScale * Lerp(1.12f, 0.96f, press));
        _hand->SetLocalEuler({0, 0, lean * (HandTilt + 7 * press)});
        // Stays at size 0 until the press passes 0.6, so the contact disc shows only near the
        // touch.
        _contact->Object()->SetLocalScale(SmoothStep(0.6f, 1, press));
    }

    void poseRipple(float spread, Vec2 place) {
        _ripple->Object()->SetLocalPosition({place, 0});
        _ripple->Object()->SetLocalScale(Lerp(0.3f, 1.0f, spread));
        // Without the test, a spread of 0 would give full opacity and leave a small ring on show
        // before the touch. At a spread of 0.5 the alpha is 0.75.
        _ripple->SetAlpha(spread > 0 ? 1 - spread * spread : 0);
    }

    void poseArrow(Vec2 from, Vec2 to) {
        const Vec2 way = to - from;
        // The arrow reaches past both spots by a quarter of its height: with a height of 128, a
        // way of 400 gives a length of 464. The height is kept, so the surplus does not build up
        // from frame to frame.
        _arrow->SetSizeDelta({glm::length(way) + _arrow->SizeDelta().y / 2, _arrow->SizeDelta().y});
        _arrow->Object()->SetLocalPosition({from + way / 2.0f, 0});
        // The sprite points right, so the angle of the way is the turn it needs: a way of (0, 400)
        // gives 90 degrees.
        _arrow->Object()->SetLocalEuler({0, 0, Degrees(std::atan2(way.y, way.x))});
    }

    /// The dots march towards the goal and stop short of it, which leaves it in view.
    void poseDots(Vec2 from, Vec2 to) {
        constexpr float StepsPerRound = 3;
        const float length = glm::distance(from, to) - GoalSize / 2;
        // Dots are 58 apart until the trail outgrows them, at 20 * 58 = 1160. A length of 2000
        // spreads them to 100 apart.
        const float spacing = std::max(DotSpacing, length / MostDots);
        // Three times a round the dots advance by one spacing and start over, each where its
        // neighbour was, so the trail seems to flow on. The number of steps must be whole, or the
        // trail jumps when the round restarts.
        float along = spacing * Wrap(_time / _dance.Length * StepsPerRound, 1);
        for (const ObjectRef& dot : _dots) {
            dot->SetLocalPosition({MoveTowards(from, to, along), 0});
            // A dot grows over the first half spacing and shrinks over the last. Beyond the end
            // the value is negative and the scale 0, which hides the dots that a short trail does
            // not need.
            dot->SetLocalScale(SmoothStep(0, spacing / 2, std::min(along, length - along)));
            along += spacing;
        }
        _goal->SetLocalPosition({to, 0});
    }

    float _time = 0;
};

std::vector<ObjectRef> addDots(UiBuilder figure) {
    std::vector<ObjectRef> dots;
    for (int index = 0; index < MostDots; ++index) {
        dots.push_back(figure.Child("Dot").Place({0, 0}, Vec2(DotSize)).Shows(Sprites::TrailDot()));
    }
    return dots;
}

} // namespace

UiBuilder HintHand(UiBuilder parent, Gesture gesture, const Spot& from, const Spot& to, Reach reach) {
    // Has no size and sits at the parent's middle, so its origin is the point from which fixed
    // spots are measured.
    const UiBuilder figure = parent.Child("Figure").Place({0, 0}, {0, 0});
    Ref<RectTransform> arrow;
    if (gesture == Gesture::Swipe || gesture == Gesture::Rub) {
        const SpritePtr sprite = Sprites::Arrow(gesture == Gesture::Rub);
        arrow = figure.Child("Arrow").Place({0, 0}, sprite->Size()).Shows(sprite);
    }
    std::vector<ObjectRef> dots;
    ObjectRef goal;
    if (gesture == Gesture::Drag) {
        dots = addDots(figure);
        goal = Pulses(figure.Child("Goal").Place({0, 0}, Vec2(GoalSize)).Shows(Sprites::GoalRing()), 0.12f);
    }
    const auto ripple = figure.Child("Ripple").Place({0, 0}, Vec2(RippleSize)).Shows(Sprites::Ring());

    const auto finger = figure.Child("Finger").Place({0, 0}, {0, 0}).With<CanvasGroup>();
    const auto contact =
        finger.Child("Contact").Place({0, 0}, Vec2(112)).Shows(Sprites::Disc(), Colors::White.WithAlpha(0.6f));
    if (gesture == Gesture::Hold) {
        finger.Child("Groove").Place({0, 0}, Vec2(ChargeSize)).Shows(Sprites::Ring(), UiColors::Dusk.WithAlpha(0.75f));
    }
    // Made for every gesture, since pose() sets its fill without a test. Where the curve stays at
    // 0 it shows nothing.
    const auto charge = finger.Child("Charge").Place({0, 0}, Vec2(ChargeSize)).Shows(Sprites::Ring(), Hues::Orange.Top);
    const bool isFromAbove = reach == Reach::FromAbove;
    const SpritePtr glove = isFromAbove ? Sprites::HandPointingDown() : Sprites::Hand();
    // With the pivot on the fingertip, tilting and scaling leave the tip in place.
    const auto hand = finger.Child("Hand")
                          .Pivot(isFromAbove ? Sprites::FingerTipPointingDown : Sprites::FingerTip)
                          .Place({0, 0}, glove->Size());

    return figure.With<GestureActor>({._dance = choreographyOf(gesture),
                                      ._from = from,
                                      ._to = to,
                                      ._finger = finger,
                                      ._hand = hand.Shows(glove),
                                      ._contact = contact,
                                      ._ripple = ripple,
                                      ._charge = charge.Filled({.Kind = FillKind::Radial}, 0),
                                      ._arrow = arrow,
                                      ._dots = dots,
                                      ._goal = goal,
                                      ._reach = reach});
}

float GestureSeconds(Gesture gesture) {
    // Read from the choreography that is played, so the two cannot disagree: 0.95 for a tap, 2.1
    // for a drag.
    return choreographyOf(gesture).Length;
}

} // namespace Pellbrook::Content
