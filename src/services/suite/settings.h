#pragma once

#include "core/records/record_reader.h"

namespace Pellbrook {

/// A settings record. A field that its entry lacks keeps its default.
class IVexleySettingsInfo {
public:
    virtual ~IVexleySettingsInfo() = default;

    virtual void Read(RecordReader& entry) = 0;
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
