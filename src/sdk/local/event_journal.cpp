/*
 * Appends events as JSON lines, opening the file anew for each one and moving it aside once it has
 * grown to the limit. File errors are swallowed along the way.
 */
#include "sdk/local/event_journal.h"

#include "engine/runtime/application.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Pellbrook::Sdk::EventJournal {
namespace {

using Json = nlohmann::ordered_json;

std::string lineOf(std::string_view sdk, std::string_view event, const Parameters& parameters) {
    Json values = Json::object();
    for (const Parameter& parameter : parameters) {
        // A repeated parameter name overwrites the earlier value.
        std::visit([&](const auto& value) { values[parameter.Name] = value; }, parameter.Value);
    }
    const Json entry{{"sdk", sdk}, {"event", event}, {"params", values}};
    // Invalid UTF-8 is replaced here, where the default handler would throw.
    return entry.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

} // namespace

void Append(std::string_view sdk, std::string_view event, const Parameters& parameters) {
    const std::filesystem::path& folder = Engine::Application::Current().Settings().FilesDirectory;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(folder / FileName, error);
    // A missing file is the usual error, so the folder is made ready for the append below.
    if (error) {
        std::filesystem::create_directories(folder, error);
    } else if (size >= RotationBytes) {
        std::filesystem::rename(folder / FileName, folder / OlderFileName, error);
    }
    std::ofstream(folder / FileName, std::ios::app) << lineOf(sdk, event, parameters);
}

} // namespace Pellbrook::Sdk::EventJournal
