#pragma once

#include "core/game.h"
#include "core/level/equipment_type.h"
#include "day/decorations/decoration_object.h"
#include "day/upgrade_type.h"

namespace Engine {
class ParticleSystem;
}

namespace Pellbrook::Day {

class AttractingCar;
class Equipment;
class MascotController;
class StaffController;

/// The n-th entry of a list stands for level n. An empty entry counts as a level and shows nothing.
struct DecorationSystemFields {
    Ref<ParticleSystem> _effect;
    std::vector<Ref<Equipment>> _equipmentObjectList;
    std::vector<Ref<StaffController>> _staffObjectList; ///< Never shown: the elite staff serve from the start.
    std::vector<Ref<StaffController>> _eliteStaffObjectList;
    std::vector<Ref<AttractingCar>> _attractingObjectList;
    Ref<MascotController> _mascotObject;
};

/// Shows what the player's upgrades have added to the station.
class DecorationSystem : public Authored<DecorationSystemFields> {
public:
    using EquipmentType = Day::EquipmentType;
    using IDecorationObject = Day::IDecorationObject;
    using UpgradeType = Upgrade::UpgradeType;

    /// Shows the objects of the player's three levels, and the mascot.
    void Refresh();

    /// Shows the objects of levels 1 to `upgradeLevel`, and hides the others.
    void Show(UpgradeType upgradeType, int upgradeLevel);

    void SetMascotVisible(bool visible);

    /// Zero for a level without an object.
    Vec3 GetPosition(UpgradeType upgradeType, int upgradeLevel);

    /// Reveals that level's object with a sparkle half a second from now; `GetPosition` tells at once where.
    void ShowUpgrade(UpgradeType upgradeType, int upgradeLevel);

    /// Switches the first piece of that type, until the next refresh.
    void SetEquipmentActive(EquipmentType type, bool isActive);

    /// The player is below the top level and can pay for the next one.
    bool CanUpgradeEquipment() const;
    bool CanUpgradeStaff() const;
    bool CanUpgradeAttracting() const;
    bool CanUpgradeAny() const;

private:
    std::vector<Ref<IDecorationObject>> getList(UpgradeType upgradeType);
    Ref<IDecorationObject> findObject(UpgradeType upgradeType, int upgradeLevel);
    Task<> revealAsync(Ref<IDecorationObject> object);
};

} // namespace Pellbrook::Day
