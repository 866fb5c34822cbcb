/*
 * Moves the keys and passes on presses; a key without subscribers neither sinks nor buzzes.
 */
#include "shop/store/creditcard/push_key.h"

#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "services/device/haptics.h"

namespace Pellbrook::ConvenienceStore::CreditCard {
namespace {

constexpr float SinkSeconds = 0.1f;

} // namespace

void PushKey::OnPushEnter() {
    if (!IsListened()) {
        return;
    }
    Haptics::Play(HapticPattern::MediumImpact);
    // A release may come within the 0.1 s of sinking. Ending the old tween and aiming from
    // StartPos, not the current height, keeps the key from drifting.
    Tween::KillAll(Object());
    Tween::LocalMoveY(Object(), StartPos.y - DownY, SinkSeconds).Eased(Ease::Linear);
    RaisePush();
}

void PushKey::OnPushExit() {
    Tween::KillAll(Object());
    Tween::LocalMoveY(Object(), StartPos.y, SinkSeconds).Eased(Ease::Linear);
}

void PushNumber::SetNumber(char num) {
    Num = num;
    _numText->SetText(std::string(1, num));
}

void PushEnter::Success() {
    _btn->SetMaterial(_success);
}

} // namespace Pellbrook::ConvenienceStore::CreditCard
