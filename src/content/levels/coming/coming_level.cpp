#include "content/actors/customer_rig.h"
#include "content/levels/coming/grade_table.h"
#include "content/levels/level_kit.h"
#include "content/ui/feedback.h"
#include "content/ui/hints.h"
#include "content/ui/ui_kit.h"
#include "core/localization/localization_manager.h"
#include "engine/ui/canvas_group.h"
#include "forecourt/coming/coming_game_controller.h"
#include "forecourt/coming/gas_selector.h"

#include <array>

namespace Pellbrook::Content {
namespace {

using Coming::ComingGameController;
using Coming::GasKind;

const Vec2 BalloonPlace{0, 400};
const Vec2 BalloonSize{800, 200};
constexpr float CaptionHeight = 680;

/// The grades, one hand over each.
constexpr std::array Grades{GasKind::No87, GasKind::No89, GasKind::No91};

struct GradeHintFields {
    Ref<ComingGameController> _level;
    ObjectRef _balloon;
    /// Where each grade's hand points, and the hand, in the order of `Grades`.
    std::vector<ObjectRef> _targets;
    std::vector<ObjectRef> _hands;
};

/// For a player who hesitates: the customer's balloon wobbles, to say where the order is written, and then a hand over
/// every grade taps, all at once, to say that one of them is tapped. No moment of it picks out one grade, so it never
/// tells which is asked for.
class GradeHint : public Authored<GradeHintFields> {
    static constexpr float HesitationSeconds = 2.5f;
    static constexpr float WobbleDegrees = 5;
    static constexpr float WobbleSeconds = 0.14f;
    static constexpr int TapsARound = 2;

    void OnFirstFrame() override { pointAsync().Forget(); }

    bool isAsking() const { return _level->_msgBalloon->Alpha() > 0; }

    void showHands(bool isShown) {
        for (const ObjectRef& hand : _hands) {
            hand->SetActive(isShown);
        }
    }

    Task<> pointAsync() {
        co_await WaitUntil([this] { return _level->HasBegun() && isAsking(); });
        co_await Delay(HesitationSeconds);
        for (std::size_t i = 0; i < Grades.size(); ++i) {
            _targets[i]->SetPosition(_level->_gasSelector->ButtonOf(Grades[i])->Object()->Position());
        }
        while (isAsking()) {
            co_await wobble();
            // Showing the hands afresh starts their taps together.
            showHands(true);
            co_await WaitUntil([this, until = Time::Now() + TapsARound * GestureSeconds(Gesture::Tap)] {
                return !isAsking() || Time::Now() >= until;
            });
            showHands(false);
        }
    }

    Task<> wobble() {
        co_await Sequence(this)
            .Append(Tween::LocalEuler(_balloon, {0, 0, WobbleDegrees}, WobbleSeconds))
            .Append(Tween::LocalEuler(_balloon, {0, 0, -WobbleDegrees}, 2 * WobbleSeconds))
            .Append(Tween::LocalEuler(_balloon, {0, 0, 0}, WobbleSeconds))
            .AsTask();
    }
};

void describe(Builder root) {
    // The hint comes and goes with the customer's request.
    const UiBuilder request = OverlayCanvas(root.Child("Ui"), CanvasOrder::Level).Child("Request").With<CanvasGroup>();
    const UiBuilder balloon = request.Child("Balloon").Place(BalloonPlace, BalloonSize);
    const UiBuilder words = SpeechBalloon(balloon, "");
    Pulses(balloon, 0.02f);
    HintCaption(request, Localize("HINT_COMING"), CaptionHeight);
    const Builder targets = root.Child("HintTargets");
    const UiBuilder handsOver = request.Child("GradeHands").Place({0, 0}, {0, 0});
    std::vector<ObjectRef> gradeTargets;
    std::vector<ObjectRef> hands;
    for (std::size_t i = 0; i < Grades.size(); ++i) {
        const Builder target = targets.Child("Grade");
        gradeTargets.push_back(target.Object());
        // Each button's name is below it.
        hands.push_back(HintHand(handsOver, Gesture::Tap, target, {}, Reach::FromAbove).Inactive().Object());
    }

    const auto level = root.Add<ComingGameController>({
        ._camera = LevelCamera(root, Layout::PumpView),
        ._customerCar = StandInCar(root, Arrival::RollsIn),
        ._gasSelector = GradeTable(root),
        ._msgBalloon = request,
        ._msg = words,
        ._emotion = EmoteOverlay(root),
    });
    root.Add<GradeHint>({._level = level, ._balloon = balloon, ._targets = gradeTargets, ._hands = hands});
}

/// Models what `describe` shows but its small parts; the customer that the level dresses is the day's, whom the day
/// readies with the level.
void ready() {
    ReadyGradeTable();
    ReadyCustomer({});
}

} // namespace

void AddComingLevel() {
    LevelCatalogue::Add<ComingGameController, ComingData>("Coming", describe, ready);
}

} // namespace Pellbrook::Content
