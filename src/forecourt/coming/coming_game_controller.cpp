/*
 * Runs the order as a chain of steps counted in `Progress`: the controller readies the request,
 * waits for a grade and judges it, and each step ends by adding one, which starts the next a frame
 * later. A right answer counts on past `GameClear`, while a wrong one sets `IsFailed` and stops at
 * it.
 */
#include "forecourt/coming/coming_game_controller.h"

#include "core/actors/customer_car.h"
#include "core/actors/emotion.h"
#include "core/level/global_object_manager.h"
#include "core/localization/localization_manager.h"
#include "engine/base/text_format.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "forecourt/coming/gas_selector.h"

namespace Pellbrook::Coming {
namespace {

/// How the text table writes a line break.
constexpr std::string_view LineBreakMark = "¥n";

/// Clear of the rider's head.
const Vec3 MotorcycleEmotePosition{300, 450, 0};

} // namespace

std::string GradeKey(GasKind kind) {
    switch (kind) {
    case GasKind::No87:
        return "COMING_DIESEL";
    case GasKind::No89:
        return "COMING_REGULAR";
    case GasKind::No91:
        return "COMING_PREMIUM";
    default:
        return "";
    }
}

std::string ComingGameController::GetComingMsg(const std::string& formatKey, const std::string& gasKey) {
    std::string message = FormatText(Localize(formatKey), Localize(gasKey));
    // The search resumes where the break was put in, so text already handled is not scanned again.
    for (auto at = message.find(LineBreakMark); at != message.npos; at = message.find(LineBreakMark, at)) {
        message.replace(at, LineBreakMark.size(), "\n");
    }
    return message;
}

void ComingGameController::OnAwake() {
    _msgBalloon->SetAlpha(0);
    // Set up before `OnStart`, whose first addition is what brings the chain to `Start`.
    Progress.DelayFrame().Subscribe(this, [this](int progress) { OnChangeState(progress); });
}

void ComingGameController::OnStart() {
    Progress.Add(1);
}

void ComingGameController::OnChangeState(int progress) {
    if (static_cast<State>(progress) == State::Start) {
        OnStateStart();
    } else if (static_cast<State>(progress) == State::Play) {
        _OnStatePlay().Forget();
    }
}

void ComingGameController::OnStateStart() {
    Data = LevelDataAs<ComingData>();
    Car = CustomerCar::HandedOnOr(_customerCar);
    Car->PlayMessage(EmojiType::None);
    if (const std::string gradeKey = GradeKey(Data->Kind); !gradeKey.empty()) {
        _msg->SetText(GetComingMsg(Data->MsgKey, gradeKey));
    }
    _msgBalloon->SetAlpha(1);
    Progress.Add(1);
}

Task<> ComingGameController::_OnStatePlay() {
    _gasSelector->MakeClickable();
    // A grade left over from an earlier choice would end the wait below at once.
    _gasSelector->Kind = GasKind::None;
    while (_gasSelector->Kind == GasKind::None) {
        co_await NextStep();
    }
    _msgBalloon->SetAlpha(0);

    IsFailed = _gasSelector->Kind != Data->Kind;
    if (!IsFailed) {
        if (Data->RegsterBtnTable) {
            GlobalObjectManager::Instance().RegisterTransform(GlobalObjectName::RefuelingBtnTable,
                                                              _gasSelector->Object());
        }
        // A right answer goes from 2 to 3 here and to 4 after the emotion, which completes the
        // level. A wrong one skips this step and ends at 3, so it does not count as completed.
        Progress.Add(1);
    }
    if (Car->IsMotorcycle()) {
        _emotion->SetPosition(MotorcycleEmotePosition);
    }
    co_await _emotion->Play(IsFailed ? EmotionType::Mmm : EmotionType::Smile);
    Progress.Add(1);
}

} // namespace Pellbrook::Coming
