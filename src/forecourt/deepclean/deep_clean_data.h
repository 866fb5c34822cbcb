#pragma once

#include "core/level/level_data_base.h"

namespace Pellbrook {

/// The record of a deep clean: which parts of the car's inside are cleaned, in the order they are done.
class DeepCleanData : public LevelDataBase {
public:
    enum class Type { SteeringWheel = 0, Seat = 1 };

    std::vector<Type> Types;
    /// Kept in the records for the designers; the level goes by `Types`.
    bool SteeringWheel = false;
    bool SeatVacuum = false;

protected:
    void ReadOwnFields(RecordReader& reader) override {
        reader.Required("Types", Types);
        reader.Check(!Types.empty(), "Types", "it lists nothing to clean, so the level could never start");
        reader.Optional("SteeringWheel", SteeringWheel);
        reader.Optional("SeatVacuum", SeatVacuum);
    }
};

} // namespace Pellbrook
