#pragma once

#include "core/actors/skin_ids.h"
#include "core/level/level_data_base.h"

namespace Pellbrook {

/// The record of a parking level.
class ParkData : public LevelDataBase {
public:
    /// The lots that the parking template holds, one for each stage.
    static constexpr int StageCount = 5;

    /// The first car's model; every other car is `MediumRed`.
    Pellbrook::CarSkinId CarSkinId = Pellbrook::CarSkinId::SmallBlue;
    /// The stage to play.
    int StageID = 0;

protected:
    void ReadOwnFields(RecordReader& reader) override {
        reader.Optional("CarSkinId", CarSkinId);
        reader.Required("StageID", StageID);
        reader.Check(StageID >= 0 && StageID < StageCount, "StageID",
                     fmt::format("there is no stage {}: the lot has stages 0 to {}", StageID, StageCount - 1));
        reader.Check(CarSkinId != Pellbrook::CarSkinId::None, "CarSkinId", "the first car needs a model");
    }
};

} // namespace Pellbrook
