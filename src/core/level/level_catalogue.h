#pragma once

#include "core/level/level_data_base.h"

namespace Pellbrook {

/// The kinds of level that the game has, and their records in "Levels/". A record's field "Type" names its class.
class LevelCatalogue {
public:
    /// Registers the template "Levels/" + `name`, whose root carries a `Controller`, and the record class that it
    /// plays. `ready`, if given, models what the level shows, as the day readies a level while the one before plays.
    template <class Controller, class Data>
    static void Add(const std::string& name, ObjectTemplate::Describe describe, ObjectTemplate::Ready ready = {}) {
        RegisterTemplate("Levels/" + name, std::move(describe), std::move(ready));
        LevelCatalogue& catalogue = Service<LevelCatalogue>();
        catalogue._kinds[name] = {ReadableTypeName(typeid(Controller)), ReadableTypeName(typeid(Data))};
        catalogue._recordTypes[ReadableTypeName(typeid(Data))] = [] { return std::make_shared<Data>(); };
    }

    /// Models what a level of that template shows for one record beyond what the template readies for all, such as the
    /// one course of three that the record drives. Like the template's readying, it touches no scene.
    using ReadyRecord = std::function<void(const LevelDataBase& record)>;
    static void AddRecordReadying(const std::string& name, ReadyRecord ready);

    /// What readies a level of `record`: its template, and the record's own readying if its template has one.
    static std::vector<ObjectTemplate> ModelsOf(const LevelDataPtr& record);

    /// The record of that name, loaded once; null when there is no such file.
    static LevelDataPtr Find(const std::string& name);

    /// Makes a record from its file's content.
    static LevelDataPtr Read(const RecordValue& file, const std::string& name);

    /// The names of all records, sorted.
    static std::vector<std::string> RecordNames();

    /// Whether any level is registered: records, and so the days that list them, can be read only then.
    static bool HasLevels();

    /// The class of the controller that plays `record`, without its namespace.
    static std::string ControllerNameOf(const LevelDataBase& record);

private:
    struct Kind {
        std::string Controller;
        std::string RecordType;
    };

    /// The keys of the templates whose controller plays that class of record.
    std::vector<std::string> templatesPlaying(const std::string& recordType) const;

    std::map<std::string, Kind> _kinds;
    std::map<std::string, std::function<std::shared_ptr<LevelDataBase>()>> _recordTypes;
    std::map<std::string, LevelDataPtr> _loaded;
    std::map<std::string, ReadyRecord> _recordReadying;
};

} // namespace Pellbrook
