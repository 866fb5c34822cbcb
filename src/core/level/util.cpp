/*
 * Turns content paths into files: each `load` specialization adds the ending for its result type,
 * and `ResourceNames` lists a folder.
 */
#include "core/level/util.h"

#include "engine/assets/assets.h"

namespace Pellbrook {

template <>
std::optional<std::string> Util::load(const std::string& path) {
    return Assets::ReadText(path + ".txt");
}

template <>
std::optional<RecordValue> Util::load(const std::string& path) {
    return RecordValue::Load(path + ".json");
}

std::vector<std::string> Util::ResourceNames(std::string_view folder, std::string_view ending) {
    std::vector<std::string> names;
    std::error_code missing;
    // With the error code, a folder that can't be opened gives an empty list instead of an
    // exception.
    for (const auto& file : std::filesystem::directory_iterator(Assets::PathOf(folder), missing)) {
        if (file.path().extension() == ending) {
            names.push_back(file.path().stem());
        }
    }
    // Directory iteration has no specified order.
    std::ranges::sort(names);
    return names;
}

} // namespace Pellbrook
