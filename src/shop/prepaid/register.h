#pragma once

#include "shop/prepaid/money.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Pellbrook::Prepaid {

class DollarPocket;

struct RegisterFields {
    Color _normal;
    Ref<Image> _amountBg;
    Ref<Text> _amount;
    std::vector<Ref<DollarPocket>> _dollarPockets;
};

/// The prepaid level's till: it counts up what is put into its pockets.
class Register : public Authored<RegisterFields> {
public:
    /// Fills the pockets with what the till holds at the start.
    void Init(const TotalMoneyData& data);
    void OnChangeValue();
    void SetText(Cents cents);

    /// What has been put in, as of the last count that has ended.
    Cents Value() const { return _value; }

private:
    void OnFirstFrame() override;

    Cents _value = 0;
};

} // namespace Pellbrook::Prepaid
