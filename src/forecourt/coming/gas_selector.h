#pragma once

#include "forecourt/coming/coming_data.h"
#include "forecourt/coming/gas_button.h"

namespace Pellbrook::Coming {

struct GasSelectorFields {
    Ref<GasButton> _btnNo87;
    Ref<GasButton> _btnNo89;
    Ref<GasButton> _btnNo91;
};

/// The table of the three grade buttons. It takes one answer in its life.
class GasSelector : public Authored<GasSelectorFields> {
public:
    /// The grade last released.
    GasKind Kind = GasKind::None;

    void MakeClickable();

    /// In the order of their grades.
    std::array<Ref<GasButton>, 3> Touchables() const { return {_btnNo87, _btnNo89, _btnNo91}; }
    Ref<GasButton> ButtonOf(GasKind grade) const { return Touchables().at(static_cast<std::size_t>(grade) - 1); }

private:
    void OnCreate() override;

    void CheckTouchable(Ref<ITouchable> touchable);
    void ReleaseTouchable(Ref<ITouchable> touchable);
};

} // namespace Pellbrook::Coming
