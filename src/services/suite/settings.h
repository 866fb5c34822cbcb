#pragma once

#include "engine/base/enum_names.h"

#include <functional>
#include <memory>
#include <string>

namespace Pellbrook {

/// One object of the settings file. A field that it lacks keeps its value; one of the wrong type is refused.
class SettingsReader {
public:
    virtual ~SettingsReader() = default;

    virtual void Field(const std::string& name, std::string& value) = 0;
    virtual void Field(const std::string& name, bool& value) = 0;
    virtual void Field(const std::string& name, int& value) = 0;
    virtual void Field(const std::string& name, float& value) = 0;

    /// An enumerator, by its name.
    template <class E>
        requires std::is_enum_v<E>
    void Field(const std::string& name, E& value) {
        std::string text = Engine::EnumName(value);
        Field(name, text);
        const std::optional<E> parsed = Engine::ParseEnum<E>(text);
        if (!parsed) {
            Refuse(name, "is not one of the known names");
        }
        value = *parsed;
    }

    /// Calls `readItem` for each object of a list, with null for an empty slot. False when there is no such list.
    virtual bool List(const std::string& name, const std::function<void(SettingsReader*)>& readItem) = 0;

    /// Raises `ContentError` with the file, the field and the reason; never with the value, which may be a secret.
    [[noreturn]] virtual void Refuse(const std::string& name, std::string_view reason) const = 0;
};

/// A settings record.
class IVexleySettingsInfo {
public:
    virtual ~IVexleySettingsInfo() = default;

    virtual void Read(SettingsReader& entry) = 0;
};

/// A module with an entry in the settings file.
class IVexleySettingsProvider {
public:
    virtual ~IVexleySettingsProvider() = default;

    /// The name of its entry.
    virtual std::string Name() const = 0;
    virtual std::shared_ptr<IVexleySettingsInfo> GetSettings() = 0;
    virtual void ApplySettings(const IVexleySettingsInfo& settings) = 0;
};

/// A provider that holds one record, which starts with its defaults.
template <class Record>
class SettingsProvider : public IVexleySettingsProvider {
public:
    const Record& Settings() const { return *_settings; }
    std::shared_ptr<IVexleySettingsInfo> GetSettings() override { return _settings; }

    void ApplySettings(const IVexleySettingsInfo& settings) override {
        _settings = std::make_shared<Record>(dynamic_cast<const Record&>(settings));
    }

private:
    std::shared_ptr<Record> _settings = std::make_shared<Record>();
};

/// Within the content directory: a JSON object with one entry for each provider.
inline constexpr const char* SettingsFileName = "publisher_settings.json";

/// Hands each provider its entry of the settings file. A file that is missing or wrong raises `ContentError`.
void ApplySettingsFile(const std::vector<IVexleySettingsProvider*>& providers);

} // namespace Pellbrook
