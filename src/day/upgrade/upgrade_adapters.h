#pragma once

#include "day/upgrade_type.h"

#include <string>

namespace Pellbrook::Upgrade {

/// How the upgrade screen reaches the level of one kind.
class IAdapter {
public:
    virtual ~IAdapter() = default;

    virtual int GetCurrentLevel() const = 0;
    /// Saves the whole player record, and so also a price that has just been paid.
    virtual void IncrementLevelAndSave() const = 0;
    virtual void LogUpgrade(int level) const = 0;
    /// Names the kind's ad placement, its upgrade event, and the reason for the coins spent on it.
    virtual std::string GetLogName() const = 0;
};

const IAdapter& AdapterOf(UpgradeType type);

} // namespace Pellbrook::Upgrade
