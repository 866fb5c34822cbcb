#pragma once

#include "core/level/level_data_base.h"
#include "core/records/record_reader.h"
#include "forecourt/changetire/car_kind.h"

namespace Pellbrook {

/// The record of a tyre change: which car stands on the jack.
class ChangeTireData : public LevelDataBase {
public:
    ChangeTire::CarKind Kind() const { return _kind; }

protected:
    void ReadOwnFields(RecordReader& reader) override { reader.Required("Kind", _kind); }

private:
    ChangeTire::CarKind _kind = ChangeTire::CarKind::Medium;
};

} // namespace Pellbrook
