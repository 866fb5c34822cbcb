/*
 * Hands the payment to the stack of bills, and lays it on the counter.
 */
#include "shop/prepaid/received_money.h"

#include "shop/prepaid/received_dollars.h"

namespace Pellbrook::Prepaid {
namespace {

constexpr float PutDownSeconds = 0.25f;

} // namespace

void ReceivedMoney::Init(const TotalMoneyData& data) {
    _dollers->Init(data.Dollers);
}

// Needs `Init` with at least one bill beforehand, since the hint reads the current bill's kind.
void ReceivedMoney::PutPosition(std::function<void()> callback) {
    const Tween putDown = Tween::LocalMove(Object(), StartPosition, PutDownSeconds).Eased(Ease::Linear);
    putDown.OnComplete(this, [this, callback = std::move(callback)] {
        callback();
        _dollers->ShowTutorial();
    });
}

} // namespace Pellbrook::Prepaid
