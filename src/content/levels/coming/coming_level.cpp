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

const Vec2 BalloonPlace{0, 400};
const Vec2 BalloonSize{800, 200};
constexpr float CaptionHeight = 680;

struct GradeHintFields {
    Ref<ComingGameController> _level;
    ObjectRef _target;
    ObjectRef _hand;
};

/// Points at the right button for a player who hesitates.
class GradeHint : public Authored<GradeHintFields> {
    static constexpr float HesitationSeconds = 2.5f;

    void OnFirstFrame() override { pointAsync().Forget(); }

    Task<> pointAsync() {
        co_await WaitUntil([this] { return _level->HasBegun(); });
        _target->SetPosition(
            _level->_gasSelector->ButtonOf(_level->LevelDataAs<ComingData>()->Kind)->Object()->Position());
        co_await Delay(HesitationSeconds);
        _hand->SetActive(true);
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
    root.Add<GradeHint>({._level = level, ._target = target, ._hand = hand});
}

} // namespace

void AddComingLevel() {
    LevelCatalogue::Add<ComingGameController, ComingData>("Coming", describe);
}

} // namespace Pellbrook::Content
