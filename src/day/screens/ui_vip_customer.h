#pragma once

#include "core/game.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Pellbrook {

class UIRewardButton;

struct UIVipCustomerFields {
    Ref<Text> _coinText;
    Ref<UIRewardButton> _rewardButton;
    Ref<Button> _noThanksButton;
};

/// Offers a VIP customer's coins for watching an ad. It starts hidden, and pays nothing itself.
class UIVipCustomer : public Authored<UIVipCustomerFields> {
public:
    /// Ends, hidden again, with true when an ad was watched and with false when the VIP was turned away.
    Task<bool> ShowAsync(int coinNum);
    void Hide();

private:
    void OnCreate() override;

    void decline();
    Task<> showNoThanksAsync(CancellationToken ct);

    bool _isClosed = false;
    bool _isRewarded = false;
};

} // namespace Pellbrook
