/*
 * Loads the settings file once and walks the providers in the order given. A provider without an
 * entry is passed over, and a missing file raises the error before any provider is touched.
 */
#include "services/suite/settings.h"

#include "engine/assets/assets.h"

namespace Pellbrook {

void ApplySettingsFile(const std::vector<IVexleySettingsProvider*>& providers) {
    const std::optional<RecordValue> file = RecordValue::Load(SettingsFileName);
    if (!file) {
        throw ContentError(fmt::format("{}: is missing", Assets::PathOf(SettingsFileName).string()));
    }
    RecordReader entries(*file);
    for (IVexleySettingsProvider* provider : providers) {
        if (entries.Has(provider->Name())) {
            // For a `SettingsProvider` this is the record it holds, not a copy; `ApplySettings`
            // then puts a fresh copy in its place.
            const std::shared_ptr<IVexleySettingsInfo> settings = provider->GetSettings();
            entries.Required(provider->Name(), *settings);
            provider->ApplySettings(*settings);
        }
    }
    entries.Finish();
}

} // namespace Pellbrook
