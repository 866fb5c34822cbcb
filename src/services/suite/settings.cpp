#include "services/suite/settings.h"

#include "engine/assets/assets.h"

#include <nlohmann/json.hpp>

namespace Pellbrook {
namespace {

using Json = nlohmann::json;

[[noreturn]] void refuseFile(std::string_view reason) {
    throw Engine::ContentError(fmt::format("{}: {}", Engine::Assets::PathOf(SettingsFileName).string(), reason));
}

class JsonSettingsReader : public SettingsReader {
public:
    JsonSettingsReader(const Json& object, std::string prefix) : _object(object), _prefix(std::move(prefix)) {}

    void Field(const std::string& name, std::string& value) override { read(name, value, &Json::is_string, "a text"); }
    void Field(const std::string& name, bool& value) override { read(name, value, &Json::is_boolean, "true or false"); }
    void Field(const std::string& name, float& value) override { read(name, value, &Json::is_number, "a number"); }

    void Field(const std::string& name, int& value) override {
        read(name, value, &Json::is_number_integer, "a whole number");
    }

    bool List(const std::string& name, const std::function<void(SettingsReader*)>& readItem) override {
        const Json* list = take(name, &Json::is_array, "a list");
        for (std::size_t index = 0; list && index < list->size(); ++index) {
            if (const Json& item = (*list)[index]; item.is_null()) {
                readItem(nullptr);
            } else {
                readNested(fmt::format("{}[{}]", name, index), item,
                           [&](SettingsReader& reader) { readItem(&reader); });
            }
        }
        return list != nullptr;
    }

    void Entry(const std::string& name, const std::function<void(SettingsReader&)>& readEntry) {
        if (const Json* entry = take(name, &Json::is_object, "an object")) {
            readNested(name, *entry, readEntry);
        }
    }

    [[noreturn]] void Refuse(const std::string& name, std::string_view reason) const override {
        refuseFile(fmt::format("{}{} {}", _prefix, name, reason));
    }

    /// A field that nothing has asked for is most likely misspelt.
    void RefuseUnknownFields() const {
        for (const auto& field : _object.items()) {
            if (!_knownNames.contains(field.key())) {
                Refuse(field.key(), "is not a known field");
            }
        }
    }

private:
    using TypeTest = bool (Json::*)() const noexcept;

    const Json* take(const std::string& name, TypeTest hasType, std::string_view typeName) {
        _knownNames.insert(name);
        const auto found = _object.find(name);
        if (found == _object.end()) {
            return nullptr;
        }
        if (!(*found.*hasType)()) {
            Refuse(name, fmt::format("must be {}", typeName));
        }
        return &*found;
    }

    template <class T>
    void read(const std::string& name, T& value, TypeTest hasType, std::string_view typeName) {
        if (const Json* field = take(name, hasType, typeName)) {
            value = field->get<T>();
        }
    }

    void readNested(const std::string& name, const Json& object, const std::function<void(SettingsReader&)>& readIt) {
        if (!object.is_object()) {
            Refuse(name, "must be an object");
        }
        JsonSettingsReader reader(object, _prefix + name + ".");
        readIt(reader);
        reader.RefuseUnknownFields();
    }

    const Json& _object;
    std::string _prefix;
    std::set<std::string> _knownNames;
};

Json parseFile() {
    const std::optional<std::string> text = Engine::Assets::ReadText(SettingsFileName);
    if (!text) {
        refuseFile("the file cannot be read");
    }
    // The parser's own message would quote the text, which holds keys.
    Json file = Json::parse(*text, nullptr, false);
    if (!file.is_object()) {
        refuseFile("the file is not a valid JSON object");
    }
    return file;
}

} // namespace

void ApplySettingsFile(const std::vector<IVexleySettingsProvider*>& providers) {
    const Json file = parseFile();
    JsonSettingsReader reader(file, "");
    for (IVexleySettingsProvider* provider : providers) {
        reader.Entry(provider->Name(), [provider](SettingsReader& entry) {
            const auto settings = provider->GetSettings();
            settings->Read(entry);
            provider->ApplySettings(*settings);
        });
    }
    reader.RefuseUnknownFields();
}

} // namespace Pellbrook
