#pragma once

#include "core/level/level_data_base.h"

namespace Pellbrook {

/// The record of a repair-shop level: which repairs the car needs, in the order they are done.
class RepairShopData : public LevelDataBase {
public:
    enum class Type { Hood = 0, Battery = 1 };

    std::vector<Type> Types;

protected:
    void ReadOwnFields(RecordReader& reader) override {
        reader.Required("Types", Types);
        reader.Check(!Types.empty(), "Types", "it lists no repair, so the level could never start");
    }
};

} // namespace Pellbrook
