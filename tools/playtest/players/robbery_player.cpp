#include "core/save/player_data.h"
#include "day/screens/ui_reward_button.h"
#include "engine/render/camera.h"
#include "engine/runtime/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_queries.h"
#include "playtest/autoplayer.h"
#include "playtest/finger.h"
#include "playtest/players/player_table.h"
#include "shop/robbery/resist_game.h"
#include "shop/robbery/robbery_game_controller.h"
#include "shop/robbery/robbery_ui.h"

namespace Pellbrook::Playtest {
namespace {

using namespace Robbery;

/// The four ways a robbery can end, played in turn from one robbery to the next.
enum class Ending { Report, NothingLost, GotBack, Declined };
constexpr int EndingCount = 4;

constexpr float ReadingSeconds = 0.8f;
constexpr float ReactionSeconds = 0.3f;
/// How far ahead a tap is judged: the finger needs this long to come down and go up.
constexpr float TapAheadSeconds = 0.25f;
/// Degrees between the robber's look and a button that count as safely away.
constexpr float AwayDegrees = 14;
constexpr int FreshSightFrames = 3;

struct Plan {
    Ref<RobberyGameController> Level;
    Ending Choice = Ending::Report;
    float LastAngle = 0;
    Ref<ResistGameSosButton> Watched;
};

/// Chosen once for each robbery: by day, and by seed between runs of one day.
Ending endingFor(const Ref<RobberyGameController>& level) {
    Plan& plan = Service<Plan>();
    if (plan.Level != level) {
        plan.Level = level;
        const int day = PlayerData::Data().CurrentDay;
        plan.Choice = static_cast<Ending>((day + Whim().Range(0, EndingCount)) % EndingCount);
    }
    return plan.Choice;
}

/// Degrees between where the robber looks and the button.
float angleOff(const Ref<Robber>& robber, const Ref<ResistGameSosButton>& button) {
    const ObjectRef sight = robber->Sight()->Object();
    const Vec3 toButton = glm::normalize(button->Object()->Position() - sight->Position());
    return glm::degrees(std::acos(std::clamp(glm::dot(sight->Forward(), toButton), -1.0f, 1.0f)));
}

/// Gives up when the button is not there after a moment: the script then looks again.
Task<> tapWhenReachable(Ref<Button> button) {
    co_await Delay(ReactionSeconds);
    co_await Finger::TapIfReachable(button);
}

Task<> answer(Ref<RobberyGameController> level, Ending ending) {
    co_await Delay(ReadingSeconds);
    const Ref<UI> ui = level->_ui;
    const Ref<UIRewardButton> report = ui->ReportButton()->Button();
    if (ending == Ending::Report && report->Interactive()) {
        co_await tapWhenReachable(report->_button);
    } else if (ending != Ending::Report) {
        co_await tapWhenReachable(ui->ResistButton());
    }
}

bool isInSight(const Ref<Robber>& robber, Vec2 point) {
    const Ref<Camera> camera = Camera::Current();
    return camera && robber->RaycastToSight(camera->ScreenPointToRay(point));
}

/// Waits, above the button, for the moment when the robber looks away from it, or when his look comes over it, and
/// taps.
Task<> pressAlarm(Ref<Robber> robber, Ref<ResistGameSosButton> button, bool toBeSeen) {
    const Vec2 point = ScreenPointOf(button->Object());
    co_await Finger::MoveTo(point);
    float before = angleOff(robber, button);
    int framesInSight = 0;
    while (true) {
        co_await NextFrame();
        if (!button->IsLive()) {
            co_return;
        }
        const float now = angleOff(robber, button);
        const float ahead = now + (now - before) / std::max(Time::Delta(), 1e-3f) * TapAheadSeconds;
        before = now;
        const bool isAway = std::min(now, ahead) > AwayDegrees;
        framesInSight = isInSight(robber, point) ? framesInSight + 1 : 0;
        // Early in his look's pass, so that it is still on the button when the finger comes up.
        const bool isSeen = framesInSight > 0 && framesInSight <= FreshSightFrames;
        if (robber->Sight()->Object()->IsActive() && (toBeSeen ? isSeen : isAway)) {
            break;
        }
    }
    co_await Finger::Tap(point);
    co_await WaitUntil([button] { return button->IsPushed(); });
}

Task<> resist(Ref<RobberyGameController> level, Ending ending) {
    const Ref<ResistGameSosButtons> alarms = level->_resistGame->_sosButtons;
    const Ref<Robber> robber = level->_robber;
    for (const Ref<ResistGameSosButton>& button : *alarms) {
        if (button->IsPushed()) {
            continue;
        }
        // A loss is taken once, on the first button; the others are pressed unseen.
        const bool anyPushed = std::ranges::any_of(*alarms, [](const auto& other) { return other->IsPushed(); });
        const bool toBeSeen = !anyPushed && (ending == Ending::GotBack || ending == Ending::Declined);
        co_await pressAlarm(robber, button, toBeSeen);
        co_return;
    }
}

Task<> answerOffer(Ref<GetBackGroup> offer, Ending ending) {
    co_await Delay(ReadingSeconds);
    const Ref<UIRewardButton> getBack = offer->_rewardButton->Button();
    if (ending == Ending::GotBack && getBack->Interactive()) {
        co_await tapWhenReachable(getBack->_button);
    } else {
        co_await tapWhenReachable(offer->_noThanksButton);
    }
}

Task<> playRobbery(Ref<RobberyGameController> level) {
    const Ending ending = endingFor(level);
    const Ref<UI> ui = level->_ui;
    if (TapPoint(*ui->ResistButton())) {
        co_await answer(level, ending);
    } else if (level->_resistGame->_sosButtons->Enabled()) {
        co_await resist(level, ending);
    } else if (const Ref<CanvasGroup> offer = ui->GetBackGroup()->_canvasGroup;
               offer->IsInteractable() && offer->Alpha() >= 1) {
        co_await answerOffer(ui->GetBackGroup(), ending);
    } else {
        co_await Delay(ReactionSeconds);
    }
}

} // namespace

void AddRobberyPlayer(PlayerTable& table) {
    table.Add(playRobbery);
}

} // namespace Pellbrook::Playtest
