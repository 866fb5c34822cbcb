#pragma once

#include "core/level/equipment_type.h"
#include "core/records/record_reader.h"

namespace Pellbrook {

/// The record of one level: its template and the scene settings it wants. Each mini-game derives its own.
class LevelDataBase {
public:
    virtual ~LevelDataBase() = default;

    /// The file's name without folder and ending.
    std::string Name;

    /// Its root carries the controller.
    ObjectTemplate LevelControllerPrefab;
    float LightAngleY = 0;
    bool DisableSkyAndFog = false;
    std::vector<Day::EquipmentType> ActiveEquipmentDecorations;
    std::vector<Day::EquipmentType> DeactiveEquipmentDecorations;

    void Read(RecordReader& reader);

protected:
    /// Reads and checks the fields that the derived record adds.
    virtual void ReadOwnFields(RecordReader& /*reader*/) {}
};

using LevelDataPtr = std::shared_ptr<const LevelDataBase>;

} // namespace Pellbrook
