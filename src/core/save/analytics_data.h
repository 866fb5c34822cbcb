#pragma once

#include "core/save/save_errors.h"
#include "core/save/save_record.h"

#include <cstdint>

namespace Pellbrook {
namespace SaveData {

/// Ad counts since installation, sent with the day and level completion events.
class AnalyticsData : public SaveRecord<AnalyticsData> {
public:
    static constexpr const char* DataName = "analytics_data";
    static constexpr const char* ClassName = "Pellbrook.SaveData.AnalyticsData";

    std::int32_t InterImpressionCount = 0;
    std::int32_t RewardReceiveCount = 0;

    /// A count below 0 is damage.
    void OnLoaded() const {
        if (InterImpressionCount < 0 || RewardReceiveCount < 0) {
            RaiseDamaged("The analytics record holds a count below 0");
        }
    }

    void VisitStoredFields(auto visit) {
        visit("InterImpressionCount", InterImpressionCount);
        visit("RewardReceiveCount", RewardReceiveCount);
    }
};

} // namespace SaveData

using SaveData::AnalyticsData;

} // namespace Pellbrook
