#pragma once

#include "core/level/level_data_base.h"

namespace Pellbrook::CarWindshieldClean {

/// Which of the level's cars, each with its customer, stands at the pump. The value indexes the template's variants.
enum class CarType { Car1WithCustomer, Car2WithCustomer, Car3WithCustomer };

} // namespace Pellbrook::CarWindshieldClean

namespace Pellbrook {

/// The record of a windshield cleaning.
class CarWindshieldCleanData : public LevelDataBase {
public:
    CarWindshieldClean::CarType Car() const { return _carType; }

protected:
    void ReadOwnFields(RecordReader& reader) override { reader.Required("CarType", _carType); }

private:
    CarWindshieldClean::CarType _carType = CarWindshieldClean::CarType::Car1WithCustomer;
};

} // namespace Pellbrook
