#pragma once

#include "core/level/level_data_base.h"
#include "forecourt/refueling/refueling_meter.h"

namespace Pellbrook {

/// The record of a refuelling level.
class RefuelingData : public LevelDataBase {
public:
    /// Seconds of holding from the gauge's start mark to full.
    float MeterFullTime = 0;
    // The upper ends of the three bands, as fills in 0..1. Above the last, the tank is overfilled.
    float BadRange = 0.4f;
    float GoodRange = 0.7f;
    float GreatRange = 0.9f;
    /// The least seconds between two haptic ticks.
    float VibrateInterval = 0.04f;

protected:
    void ReadOwnFields(RecordReader& reader) override {
        reader.Optional("MeterFullTime", MeterFullTime);
        reader.Optional("BadRange", BadRange);
        reader.Optional("GoodRange", GoodRange);
        reader.Optional("GreatRange", GreatRange);
        reader.Optional("VibrateInterval", VibrateInterval);
        reader.Check(MeterFullTime > 0, "MeterFullTime",
                     "a gauge that fills in no time is full at the first touch, so the tank always overflows. Write "
                     "the seconds from the start mark to full, such as 2.5");
        constexpr float StartFill = Refueling::RefuelingMeter::StartFill;
        reader.Check(BadRange >= StartFill, "BadRange",
                     fmt::format("the gauge starts at {}, so the band would not show. Write a fill from {} to 1",
                                 StartFill, StartFill));
        reader.Check(BadRange < 1, "BadRange", "no fill lies above it, so the filling could never end");
        reader.Check(BadRange <= GoodRange, "GoodRange", "it lies below BadRange");
        reader.Check(GoodRange <= GreatRange, "GreatRange", "it lies below GoodRange");
        reader.Check(GreatRange <= 1, "GreatRange",
                     "the gauge's half circle ends at a fill of 1, and the tank overflows above it. Write a fill up "
                     "to 1");
    }
};

} // namespace Pellbrook
