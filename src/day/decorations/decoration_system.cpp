/*
 * Turns the player's upgrade levels into objects that are shown or hidden. The public methods
 * reach the objects through `getList`, which gives the three differently typed lists one
 * interface, and through `findObject`, which picks a single level from such a list. `Refresh` sets
 * everything from the saved levels at once, while `ShowUpgrade` reveals one object after a delay.
 * The `CanUpgrade` methods touch no objects; they compare the saved level and coins with the
 * earning tables.
 */
#include "day/decorations/decoration_system.h"

#include "core/save/player_data.h"
#include "day/decorations/attracting_car.h"
#include "day/decorations/equipment.h"
#include "day/decorations/mascot_controller.h"
#include "day/decorations/staff_controller.h"
#include "day/earning_system.h"
#include "engine/particles/particle_system.h"

namespace Pellbrook::Day {
namespace {

constexpr float RevealDelay = 0.5f;
constexpr float SparkleHeight = 2;

// Empty entries keep their place in the copy, so that an index still matches its level.
template <class T>
std::vector<Ref<IDecorationObject>> asDecorations(const std::vector<Ref<T>>& objects) {
    return {objects.begin(), objects.end()};
}

void setVisible(const Ref<IDecorationObject>& object, bool isVisible) {
    if (object) {
        isVisible ? object->Show() : object->Hide();
    }
}

bool canUpgrade(Upgrade::UpgradeType type, int level) {
    // The cost of a step stands in the row of the level it starts from: leaving equipment level 2
    // takes 5280 coins. The top row has a cost too, so the level check is what stops an upgrade
    // there.
    return level < EarningSystem::CalcMaxLevel(type) &&
           PlayerData::Data().CoinCount >= EarningSystem::CalcCost(type, level);
}

} // namespace

void DecorationSystem::Refresh() {
    const PlayerData& player = PlayerData::Data();
    Show(UpgradeType::Equipment, player.UpgradeEquipmentLevel);
    Show(UpgradeType::Staff, player.UpgradeStaffLevel);
    Show(UpgradeType::Attracting, player.UpgradeAttractingLevel);
    SetMascotVisible(true);
}

void DecorationSystem::Show(UpgradeType upgradeType, int upgradeLevel) {
    // With `upgradeLevel` 2, the first two entries are shown and the rest hidden; 0 hides them
    // all.
    int level = 1;
    for (const Ref<IDecorationObject>& object : getList(upgradeType)) {
        setVisible(object, level <= upgradeLevel);
        ++level;
    }
}

void DecorationSystem::SetMascotVisible(bool visible) {
    setVisible(_mascotObject, visible);
}

Vec3 DecorationSystem::GetPosition(UpgradeType upgradeType, int upgradeLevel) {
    const Ref<IDecorationObject> object = findObject(upgradeType, upgradeLevel);
    return object ? object->GetPosition() : Vec3(0);
}

void DecorationSystem::ShowUpgrade(UpgradeType upgradeType, int upgradeLevel) {
    if (const Ref<IDecorationObject> object = findObject(upgradeType, upgradeLevel)) {
        // The task is not awaited, so the caller goes on while the delay runs. An empty entry must
        // be ruled out before this, because `revealAsync` uses the object unchecked.
        revealAsync(object).Forget();
    }
}

void DecorationSystem::SetEquipmentActive(EquipmentType type, bool isActive) {
    const auto found = std::ranges::find_if(
        _equipmentObjectList, [type](const Ref<Equipment>& piece) { return piece && piece->EquipmentType() == type; });
    if (found != _equipmentObjectList.end()) {
        setVisible(*found, isActive);
    }
}

bool DecorationSystem::CanUpgradeEquipment() const {
    return canUpgrade(UpgradeType::Equipment, PlayerData::Data().UpgradeEquipmentLevel);
}

bool DecorationSystem::CanUpgradeStaff() const {
    return canUpgrade(UpgradeType::Staff, PlayerData::Data().UpgradeStaffLevel);
}

bool DecorationSystem::CanUpgradeAttracting() const {
    return canUpgrade(UpgradeType::Attracting, PlayerData::Data().UpgradeAttractingLevel);
}

bool DecorationSystem::CanUpgradeAny() const {
    return CanUpgradeEquipment() || CanUpgradeStaff() || CanUpgradeAttracting();
}

std::vector<Ref<IDecorationObject>> DecorationSystem::getList(UpgradeType upgradeType) {
    switch (upgradeType) {
    case UpgradeType::Equipment:
        return asDecorations(_equipmentObjectList);
    case UpgradeType::Attracting:
        return asDecorations(_attractingObjectList);
    case UpgradeType::Staff:
        // This runs on each request for the staff list, so even `GetPosition` hides these figures.
        for (const Ref<StaffController>& figure : _staffObjectList) {
            setVisible(figure, false);
        }
        return asDecorations(_eliteStaffObjectList);
    }
    Raise("Argument out of range. upgradeType={}", static_cast<int>(upgradeType));
}

Ref<IDecorationObject> DecorationSystem::findObject(UpgradeType upgradeType, int upgradeLevel) {
    const std::vector<Ref<IDecorationObject>> objects = getList(upgradeType);
    // Levels count from 1, so level 3 is index 2, and level 0 must be turned away before the
    // subtraction.
    if (upgradeLevel < 1 || upgradeLevel > std::ssize(objects)) {
        return {};
    }
    return objects[static_cast<std::size_t>(upgradeLevel - 1)];
}

// The reference is taken by value, so the coroutine holds its own across the delay.
Task<> DecorationSystem::revealAsync(Ref<IDecorationObject> object) {
    object->PrepareUpgrade();
    co_await Delay(RevealDelay);
    object->Show();
    // The position is read after `Show`, since showing may move the object, as it does with a car.
    _effect->Object()->SetPosition(object->GetPosition() + Axis::Up * SparkleHeight);
    _effect->Play();
}

} // namespace Pellbrook::Day
