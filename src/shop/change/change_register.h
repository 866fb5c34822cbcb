#pragma once

#include "engine/tween/tween.h"
#include "shop/change/change_pocket.h"
#include "shop/change/touch_director.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Pellbrook::ConvenienceStore {
class MoneyDragTutorial;
}

namespace Pellbrook::Change {

class ChangeDollarPocket;
class ChangeMoney;

struct ChangeRegisterFields {
    Ref<Camera> _camera;
    /// The display's background while playing, and after success.
    Color _normal;
    Color _success;
    Ref<Image> _amountBg;
    Ref<Text> _amountTitle;
    Ref<Text> _amount;
    std::vector<Ref<ChangeDollarPocket>> _dollarPockets;
    Ref<ChangeMoney> _changeMoney;
    Ref<ConvenienceStore::MoneyDragTutorial> _tutorial;
};

/// The change level's till: it counts down the change due, and refuses a bill that is too much.
class ChangeRegister : public Authored<ChangeRegisterFields>, public IChangeChecker {
public:
    /// From now on the player can take bills.
    void Init(Cents changeAmount, const TotalMoneyData& data);

    /// Points out the largest bill that still fits.
    void ShowTutorial();
    void ShowSuccess();

    /// Judged against what is truly due, which the display only catches up with.
    bool IsOverAmount(MoneyKind kind) const override;
    /// What the display shows as due.
    Cents Value() const { return ChangeAmount.Value(); }

private:
    void OnCreate() override;

    void countDown(Cents totalOnTray);

    Cents TargetAmount = 0;
    ReactiveProperty<Cents> ChangeAmount;
    Cents InnerValue = 0;
    std::optional<TouchDirector> _touchDirector;
    Tween _countDown;
};

} // namespace Pellbrook::Change
