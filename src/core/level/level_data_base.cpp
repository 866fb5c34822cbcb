/*
 * Reads the fields that level records share and then hands the same reader to the derived class,
 * whose `ReadOwnFields` can therefore rely on the shared ones being set.
 */
#include "core/level/level_data_base.h"

namespace Pellbrook {

void LevelDataBase::Read(RecordReader& reader) {
    reader.Required("LevelControllerPrefab", LevelControllerPrefab);
    reader.Optional("LightAngleY", LightAngleY);
    reader.Optional("DisableSkyAndFog", DisableSkyAndFog);
    reader.Optional("ActiveEquipmentDecorations", ActiveEquipmentDecorations);
    reader.Optional("DeactiveEquipmentDecorations", DeactiveEquipmentDecorations);
    ReadOwnFields(reader);
}

} // namespace Pellbrook
