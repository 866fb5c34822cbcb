/*
 * Loads a map of texts from a JSON file when the service is first used. Get answers from that map
 * alone, and Set changes it and rewrites the whole file.
 */
#include "engine/runtime/preferences.h"

#include "engine/base/files.h"
#include "engine/runtime/application.h"
#include "engine/scene/owner_scope.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

std::filesystem::path preferencesPath() {
    return Application::Current().Settings().FilesDirectory / "preferences.json";
}

} // namespace

Preferences::Preferences() {
    // With exceptions off, bad or empty text gives a discarded value, which is no object, so a
    // file that could not be read also leaves the map empty.
    const auto stored = nlohmann::json::parse(ReadFile(preferencesPath()).value_or(""), nullptr, false);
    if (!stored.is_object()) {
        return;
    }
    for (const auto& [key, value] : stored.items()) {
        // Other values keep their JSON text: the number 5 is read as "5", and the next Set stores
        // it as a string.
        _values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
}

std::optional<std::string> Preferences::Get(const std::string& key) {
    const auto& values = Service<Preferences>()._values;
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

void Preferences::Set(const std::string& key, std::string value) {
    auto& values = Service<Preferences>()._values;
    values[key] = std::move(value);
    Guarded([&] { WriteFileAtomically(preferencesPath(), nlohmann::json(values).dump(2)); });
}

} // namespace Engine
