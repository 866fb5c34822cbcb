/*
 * Looks up typed tuning values in the suite's settings. The type asked for selects the kind of
 * entry, and the text in the entry's defaultValue is then parsed as that type. Every failure ends
 * in an empty value, so a caller cannot tell a failed lookup from a listed 0, false or empty
 * string.
 */
#include "services/tuning/remote_config.h"

#include "services/ads/ad_service.h"
#include "services/suite/vexley_core.h"
#include "services/suite/vexley_debug.h"

#include <strings.h>

#include <charconv>

namespace Pellbrook {
namespace {

using Kind = RemoteConfigValuesClass::myEnum;

// The fallback for types without a specialisation below. A new number type needs its own, or it
// would match String_ entries.
template <class T>
constexpr Kind KindOf = Kind::String_;
template <>
constexpr Kind KindOf<int> = Kind::Int_;
template <>
constexpr Kind KindOf<float> = Kind::Float_;
template <>
constexpr Kind KindOf<bool> = Kind::Bool_;
template <>
constexpr Kind KindOf<std::int64_t> = Kind::Long_;
template <>
constexpr Kind KindOf<double> = Kind::Double_;

template <class Number>
bool parse(const std::string& text, Number& value) {
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used up: "12" is an int, but "12px", "1.5" and an empty text are
    // refused, as from_chars stops early or finds no number.
    return error == std::errc() && stop == end;
}

bool parse(const std::string& text, bool& value) {
    // Case does not matter, so "TRUE" is accepted; "1" is neither word and fails.
    value = strcasecmp(text.c_str(), "true") == 0;
    return value || strcasecmp(text.c_str(), "false") == 0;
}

bool parse(const std::string& text, std::string& value) {
    value = text;
    return true;
}

template <class T>
T giveUp(std::string_view message) {
    VexleyDebug::Log(message, DebugLogLevel::Default);
    return {};
}

} // namespace

void RemoteConfigValuesClass::Read(RecordReader& entry) {
    entry.Optional("ExperimentVal", ExperimentVal);
    entry.Required("AppVariableName", AppVariableName);
    entry.Required("varType", varType);
    entry.Required("defaultValue", defaultValue);
}

template <class T>
T RemoteConfig::LoadremoteData(const char* variableName) {
    if (!variableName) {
        return giveUp<T>("Aborting - Attempting to load remote data for a null object.");
    }
    const auto* module = VexleySdkService::GetModule<RemoteConfig>();
    if (!module || !AdService::Initialized()) {
        return giveUp<T>("Aborting - Attempting to retrieve remote parameters for an instance before the mediation SDK "
                         "has initialised. Wait for its initialisation.");
    }
    for (const auto& slot : module->Settings().remoteValArray) {
        // An empty slot ends the search: in a list of A, empty, B, a lookup of A succeeds and one
        // of B stops here.
        if (!slot) {
            return giveUp<T>("error The tuning list has an empty slot");
        }
        // An entry of the right name but another kind is passed over, and the search goes on. The
        // first full match decides, even when its text cannot be parsed.
        if (slot->AppVariableName == variableName && slot->varType == KindOf<T>) {
            T value{};
            return parse(slot->defaultValue, value) ? value : giveUp<T>("VARIABLE NOT FOUND IN SETTINGS WINDOW");
        }
    }
    return {};
}

// The template's body is in this source file, so other sources can link only against the types
// instantiated here. A further type needs a line here and a KindOf.
template int RemoteConfig::LoadremoteData(const char*);
template float RemoteConfig::LoadremoteData(const char*);
template bool RemoteConfig::LoadremoteData(const char*);
template std::int64_t RemoteConfig::LoadremoteData(const char*);
template double RemoteConfig::LoadremoteData(const char*);
template std::string RemoteConfig::LoadremoteData(const char*);

} // namespace Pellbrook
