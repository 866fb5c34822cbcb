/*
 * Ties three things together by name: a level template, the class of its controller and the class
 * of record it plays. `Add` fills the tables at registration, and `Find` then reads a record's
 * file, lets `Read` build and check it against those tables, and keeps the result. The tables live
 * in one shared service, so a kind of level has to be added before its records are read.
 */
#include "core/level/level_catalogue.h"

#include "core/level/util.h"

namespace Pellbrook {

void LevelCatalogue::AddRecordReadying(const std::string& name, ReadyRecord ready) {
    Service<LevelCatalogue>()._recordReadying[name] = std::move(ready);
}

// The template comes first and the record's own readying, if there is one, second. The second
// closure holds its own copy of the function and a share of the record, so it stays valid after
// this call.
std::vector<ObjectTemplate> LevelCatalogue::ModelsOf(const LevelDataPtr& record) {
    const ObjectTemplate& level = record->LevelControllerPrefab;
    std::vector<ObjectTemplate> models{level};
    const auto& readying = Service<LevelCatalogue>()._recordReadying;
    if (const auto found = readying.find(level.Name()); found != readying.end()) {
        // It builds nothing: it only readies, with the record it holds.
        models.emplace_back(level.Name(), ObjectTemplate::Describe(),
                            [ready = found->second, record] { ready(*record); });
    }
    return models;
}

LevelDataPtr LevelCatalogue::Find(const std::string& name) {
    auto& loaded = Service<LevelCatalogue>()._loaded;
    if (const auto found = loaded.find(name); found != loaded.end()) {
        return found->second;
    }
    const std::optional<RecordValue> file = Util::LoadResource<RecordValue>("Levels/" + name);
    // Only a record that was read is kept. A missing file leaves no entry, so the next call for
    // that name looks for it again.
    return file ? loaded.emplace(name, Read(*file, name)).first->second : nullptr;
}

// Works in two checks: "Type" has to be a registered record class before an object can be made,
// and the template named by the filled record has to be registered for that same class. The second
// check can only come after `Read`, which sets `LevelControllerPrefab`.
LevelDataPtr LevelCatalogue::Read(const RecordValue& file, const std::string& name) {
    const LevelCatalogue& catalogue = Service<LevelCatalogue>();
    RecordReader reader(file);
    const auto type = reader.Field("Type").As<std::string>();
    if (!catalogue._recordTypes.contains(type)) {
        std::vector<std::string> types;
        std::ranges::transform(catalogue._recordTypes, std::back_inserter(types),
                               [](const auto& kind) { return kind.first; });
        reader.Check(false, "Type",
                     fmt::format("\"{}\" is no kind of level record.{} Write one of {}", type, DidYouMean(type, types),
                                 JoinNames(types)));
    }

    const std::shared_ptr<LevelDataBase> record = catalogue._recordTypes.at(type)();
    record->Name = name;
    record->Read(reader);
    reader.Finish();

    const auto kind = catalogue._kinds.find(record->LevelControllerPrefab.Name());
    if (kind == catalogue._kinds.end() || kind->second.RecordType != type) {
        reader.Check(false, "LevelControllerPrefab",
                     fmt::format("is not a level that plays a {}. Write one of {}", type,
                                 JoinNames(catalogue.templatesPlaying(type))));
    }
    return record;
}

std::vector<std::string> LevelCatalogue::templatesPlaying(const std::string& recordType) const {
    std::vector<std::string> templates;
    for (const auto& [name, kind] : _kinds) {
        if (kind.RecordType == recordType) {
            // The keys of `_kinds` lack the folder, so it is put back to give the key under which
            // `Add` registered the template.
            templates.push_back("Levels/" + name);
        }
    }
    return templates;
}

std::vector<std::string> LevelCatalogue::RecordNames() {
    return Util::ResourceNames("Levels", ".json");
}

bool LevelCatalogue::HasLevels() {
    return !Service<LevelCatalogue>()._kinds.empty();
}

std::string LevelCatalogue::ControllerNameOf(const LevelDataBase& record) {
    // Throws `std::out_of_range` for a template that was not added.
    return Service<LevelCatalogue>()._kinds.at(record.LevelControllerPrefab.Name()).Controller;
}

} // namespace Pellbrook
