#include "core/level/level_catalogue.h"

#include "core/level/util.h"

namespace Pellbrook {

LevelDataPtr LevelCatalogue::Find(const std::string& name) {
    auto& loaded = Service<LevelCatalogue>()._loaded;
    if (const auto found = loaded.find(name); found != loaded.end()) {
        return found->second;
    }
    const std::optional<RecordValue> file = Util::LoadResource<RecordValue>("Levels/" + name);
    return file ? loaded.emplace(name, Read(*file, name)).first->second : nullptr;
}

LevelDataPtr LevelCatalogue::Read(const RecordValue& file, const std::string& name) {
    const LevelCatalogue& catalogue = Service<LevelCatalogue>();
    RecordReader reader(file);
    const auto type = reader.Field("Type").As<std::string>();
    reader.Check(catalogue._recordTypes.contains(type), "Type", fmt::format("\"{}\" is no kind of level record", type));

    const std::shared_ptr<LevelDataBase> record = catalogue._recordTypes.at(type)();
    record->Name = name;
    record->Read(reader);
    reader.Finish();

    const auto kind = catalogue._kinds.find(record->LevelControllerPrefab.Name());
    reader.Check(kind != catalogue._kinds.end() && kind->second.RecordType == type, "LevelControllerPrefab",
                 fmt::format("is not a level that plays a {}", type));
    return record;
}

std::vector<std::string> LevelCatalogue::RecordNames() {
    return Util::ResourceNames("Levels", ".json");
}

std::string LevelCatalogue::ControllerNameOf(const LevelDataBase& record) {
    return Service<LevelCatalogue>()._kinds.at(record.LevelControllerPrefab.Name()).Controller;
}

} // namespace Pellbrook
