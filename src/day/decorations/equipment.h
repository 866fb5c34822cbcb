/*
 * Shows and hides a piece of the station by switching its whole object, and carries the type by
 * which `DecorationSystem` finds it.
 */
#pragma once

#include "core/game.h"
#include "core/level/equipment_type.h"
#include "day/decorations/decoration_object.h"

namespace Pellbrook::Day {

struct EquipmentFields {
    EquipmentType _equipmentType = EquipmentType::None;
};

/// A building or an installation of the station.
class Equipment : public Authored<EquipmentFields>, public IDecorationObject {
public:
    // Within the class this name hides the enum, hence the `Day::` in the return type.
    Day::EquipmentType EquipmentType() const { return _equipmentType; }

    void Show() override { Object()->SetActive(true); }
    void Hide() override { Object()->SetActive(false); }
    Vec3 GetPosition() const override { return Object()->Position(); }
};

} // namespace Pellbrook::Day
