/*
 * Puts the upgrade kinds behind one interface to the player record and the analytics. The adapters
 * hold no state of their own: the level lives in the record, so one shared constant object for
 * each kind is enough.
 */
#include "day/upgrade/upgrade_adapters.h"

#include "core/game.h"
#include "core/save/player_data.h"
#include "services/analytics/analytics_manager.h"

namespace Pellbrook::Upgrade {
namespace {

// The record's field is a template argument, so a kind names its field once, and reading and
// raising the level cannot end up on different fields.
template <std::int32_t PlayerData::* Level>
class SavedLevelAdapter : public IAdapter {
public:
    int GetCurrentLevel() const override { return PlayerData::Data().*Level; }

    void IncrementLevelAndSave() const override {
        // The parentheses are needed: `++` binds tighter than `.*`, and would otherwise apply to
        // the whole record.
        ++(PlayerData::Data().*Level);
        PlayerData::Data().SaveOrPlayOn();
    }
};

class EquipmentAdapter : public SavedLevelAdapter<&PlayerData::UpgradeEquipmentLevel> {
public:
    void LogUpgrade(int level) const override { AnalyticsManager::Instance().LogUpgradeEquipment(level); }
    std::string GetLogName() const override { return AnalyticsManager::LogNameEquipment; }
};

class StaffAdapter : public SavedLevelAdapter<&PlayerData::UpgradeStaffLevel> {
public:
    void LogUpgrade(int level) const override { AnalyticsManager::Instance().LogUpgradeStaff(level); }
    std::string GetLogName() const override { return AnalyticsManager::LogNameStaff; }
};

class AttractingAdapter : public SavedLevelAdapter<&PlayerData::UpgradeAttractingLevel> {
public:
    void LogUpgrade(int level) const override { AnalyticsManager::Instance().LogUpgradeAttracting(level); }
    std::string GetLogName() const override { return AnalyticsManager::LogNameAttracting; }
};

} // namespace

const IAdapter& AdapterOf(UpgradeType type) {
    // Built at the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const EquipmentAdapter equipment;
    static const StaffAdapter staff;
    static const AttractingAdapter attracting;
    switch (type) {
    case UpgradeType::Equipment:
        return equipment;
    case UpgradeType::Staff:
        return staff;
    case UpgradeType::Attracting:
        return attracting;
    }
    Raise("There is no upgrade of the kind {}", EnumName(type));
}

} // namespace Pellbrook::Upgrade
