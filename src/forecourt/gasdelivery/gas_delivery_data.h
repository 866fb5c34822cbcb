#pragma once

#include "core/level/level_data_base.h"
#include "forecourt/gasdelivery/stage_type.h"

namespace Pellbrook {

/// The record of a fuel delivery: which of the prepared courses the tanker drives.
class GasDeliveryData : public LevelDataBase {
public:
    GasDelivery::StageType Stage() const { return _stageType; }

protected:
    /// A course that the level does not have is refused here, and never reaches the level.
    void ReadOwnFields(RecordReader& reader) override { reader.Optional("StageType", _stageType); }

private:
    GasDelivery::StageType _stageType = GasDelivery::StageType::Stage1;
};

} // namespace Pellbrook
