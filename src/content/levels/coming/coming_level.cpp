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

namespace Pellbrook::Content {
namespace {

using Coming::ComingGameController;
using Coming::GasKind;

const Vec2 BalloonPlace{0, 400};
const Vec2 BalloonSize{800, 200};
constexpr float CaptionHeight = 680;

struct GradeHintFields {
    Ref<ComingGameController> _level;
    ObjectRef _balloon;
    ObjectRef _target;
    ObjectRef _hand;
};

/// For a player who hesitates: the customer's balloon wobbles, to say where the order is written, and then the hand
/// taps each grade in turn, to say that one of them is tapped. It never picks out the grade that is asked for.
class GradeHint : public Authored<GradeHintFields> {
    static constexpr float HesitationSeconds = 2.5f;
    static constexpr float WobbleDegrees = 5;
    static constexpr float WobbleSeconds = 0.14f;

    void OnFirstFrame() override { pointAsync().Forget(); }

    bool isAsking() const { return _level->_msgBalloon->Alpha() > 0; }

    Task<> pointAsync() {
        co_await WaitUntil([this] { return _level->HasBegun() && isAsking(); });
        co_await Delay(HesitationSeconds);
        while (isAsking()) {
            co_await wobble();
            co_await tapEachGrade();
        }
        _hand->SetActive(false);
    }

    Task<> wobble() {
        co_await Sequence(this)
            .Append(Tween::LocalEuler(_balloon, {0, 0, WobbleDegrees}, WobbleSeconds))
            .Append(Tween::LocalEuler(_balloon, {0, 0, -WobbleDegrees}, 2 * WobbleSeconds))
            .Append(Tween::LocalEuler(_balloon, {0, 0, 0}, WobbleSeconds))
            .AsTask();
    }

    /// From left to right as the player sees them. Showing the hand afresh starts its tap again.
    Task<> tapEachGrade() {
        std::vector<ObjectRef> buttons;
        for (const GasKind grade : {GasKind::No87, GasKind::No89, GasKind::No91}) {
            buttons.push_back(_level->_gasSelector->ButtonOf(grade)->Object());
        }
        const Ref<Camera> camera = _level->GetMainCamera();
        std::ranges::sort(buttons, {},
                          [&](const ObjectRef& button) { return camera->WorldToScreen(button->Position()).x; });
        for (const ObjectRef& button : buttons) {
            if (!isAsking()) {
                co_return;
            }
            _target->SetPosition(button->Position());
            _hand->SetActive(true);
            co_await Delay(GestureSeconds(Gesture::Tap));
            _hand->SetActive(false);
        }
    }
};

void describe(Builder root) {
    // The hint comes and goes with the customer's request.
    const UiBuilder request = OverlayCanvas(root.Child("Ui"), CanvasOrder::Level).Child("Request").With<CanvasGroup>();
    const UiBuilder balloon = request.Child("Balloon").Place(BalloonPlace, BalloonSize);
    const UiBuilder words = SpeechBalloon(balloon, "");
    Pulses(balloon, 0.02f);
    HintCaption(request, Localize("HINT_COMING"), CaptionHeight);
    const Builder target = root.Child("HintTarget");
    // Each button's name is below it.
    const UiBuilder hand = HintHand(request, Gesture::Tap, target, {}, Reach::FromAbove).Inactive();

    const auto level = root.Add<ComingGameController>({
        ._camera = LevelCamera(root, Layout::PumpView),
        ._customerCar = StandInCar(root, Arrival::RollsIn),
        ._gasSelector = GradeTable(root),
        ._msgBalloon = request,
        ._msg = words,
        ._emotion = EmoteOverlay(root),
    });
    root.Add<GradeHint>({._level = level, ._balloon = balloon, ._target = target, ._hand = hand});
}

} // namespace

void AddComingLevel() {
    LevelCatalogue::Add<ComingGameController, ComingData>("Coming", describe);
}

} // namespace Pellbrook::Content
