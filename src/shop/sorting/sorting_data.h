#pragma once

#include "core/level/level_data_base.h"
#include "shop/sorting/sorting_master.h"

namespace Pellbrook {

/// The record of a shelf sorting level: one or two stages, and the customer who comes afterwards.
class SortingData : public LevelDataBase {
public:
    const Sorting::SortingGameMasterVO& Master1() const { return _master1; }
    /// None for a level of one stage.
    const std::optional<Sorting::SortingGameMasterVO>& Master2() const { return _master2; }
    const Sorting::CustomerTimelineSettings& CustomerSettings() const { return _customerSettings; }

protected:
    void ReadOwnFields(RecordReader& reader) override {
        reader.Required("Master1", _master1);
        reader.Optional("Master2", _master2);
        reader.Required("CustomerSettings", _customerSettings);
    }

private:
    Sorting::SortingGameMasterVO _master1;
    std::optional<Sorting::SortingGameMasterVO> _master2;
    Sorting::CustomerTimelineSettings _customerSettings;
};

} // namespace Pellbrook
