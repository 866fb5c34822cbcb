#pragma once

#include "core/level/freward_type.h"
#include "core/level/transition_type.h"
#include "core/level/visitor_data.h"

namespace Pellbrook {

/// One level of a day, and the way into it.
struct DayLevelData {
    bool SkipAdsBeforeLevel = false;
    Day::TransitionType TransitionType = Day::TransitionType::Camera;
    /// Seconds; 0 or less lets the level switcher choose.
    float TransitionDuration = 0;
    LevelDataPtr LevelData;

    void Read(RecordReader& reader);
};

/// The record of one day. Its visitors are written inside it.
struct DayData {
    std::vector<DayLevelData> DayLevels;
    /// Offered at the end of the day before this one.
    FReward::FRewardType FRewardType = FReward::FRewardType::None;
    std::shared_ptr<const Pellbrook::VisitorData> VisitorData;
    /// Comes before the regular visitor.
    std::shared_ptr<const Pellbrook::VisitorData> VipData;
    bool IsUpgradeDay = false;

    /// The record "Days/" + `name`, loaded once. Raises when it is missing or wrong.
    static std::shared_ptr<const DayData> GetDayData(const std::string& name);

    void Read(RecordReader& reader);
};

using DayDataPtr = std::shared_ptr<const DayData>;

} // namespace Pellbrook
