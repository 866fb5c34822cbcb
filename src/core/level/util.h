#pragma once

#include "core/records/record_reader.h"

namespace Pellbrook {

/// The files of the content directory, by their path without its ending.
class Util {
public:
    /// A `std::string` (a .txt file) or a `RecordValue` (a .json file). When it is missing and there is a
    /// `defaultPath`, logs that and loads the default.
    template <class T>
    static std::optional<T> LoadResource(const std::string& path, const std::string& defaultPath = "") {
        std::optional<T> resource = load<T>(path);
        if (resource || defaultPath.empty()) {
            return resource;
        }
        Log::Error("Data not found. path={}. Loaded default data.", path);
        return load<T>(defaultPath);
    }

    /// The files with that ending in a folder, without folder and ending, sorted.
    static std::vector<std::string> ResourceNames(std::string_view folder, std::string_view ending);

private:
    template <class T>
    static std::optional<T> load(const std::string& path);
};

template <>
std::optional<std::string> Util::load(const std::string& path);
template <>
std::optional<RecordValue> Util::load(const std::string& path);

} // namespace Pellbrook
