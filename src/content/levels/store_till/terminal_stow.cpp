#include "content/levels/store_till/terminal_stow.h"

#include "engine/tween/tween.h"
#include "shop/store/creditcard/credit_card_system.h"
#include "shop/store/cvs_cam.h"

namespace Pellbrook::Content::StoreTill {
namespace {

// The cashier lifts the terminal off the counter and takes it away below the view, in the terminal's parent's metres.
constexpr float LiftSeconds = 0.12f;
constexpr float AwaySeconds = 0.3f;
const Vec3 Lift{0, 0.03f, 0};
const Vec3 Away{0, -0.3f, 0.45f};

} // namespace

void TerminalStow::OnCreate() {
    _system->OnCompleted.Subscribe(this, [this] {
        // The customer pays by card where the goods were read or the coffee was ordered, which this view frames.
        if (_cvsCam) {
            _cvsCam->SetDrinkCustomerCam(false, {});
        }
        stowAsync().Forget();
    });
}

Task<> TerminalStow::stowAsync() {
    const ObjectRef terminal = _system->Object();
    const Vec3 home = terminal->LocalPosition();
    co_await Sequence(this)
        .Append(Tween::LocalMove(terminal, home + Lift, LiftSeconds).Eased(Ease::OutQuad))
        .Append(Tween::LocalMove(terminal, home + Away, AwaySeconds).Eased(Ease::InQuad));
    terminal->SetActive(false);
    terminal->SetLocalPosition(home);
}

} // namespace Pellbrook::Content::StoreTill
