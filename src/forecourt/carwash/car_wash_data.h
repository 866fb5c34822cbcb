#pragma once

#include "core/level/level_data_base.h"
#include "core/records/record_reader.h"

namespace Pellbrook {

/// The record of a car wash: which car rolls through.
class CarWashData : public LevelDataBase {
public:
    enum class Car { SmallBlue, SedanBlack, MuscleBlue };

    Car CarStyle = Car::SmallBlue;

protected:
    void ReadOwnFields(RecordReader& reader) override { reader.Required("CarStyle", CarStyle); }
};

} // namespace Pellbrook
