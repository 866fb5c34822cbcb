#pragma once

#include <map>
#include <optional>
#include <string>

namespace Engine {

/// Small texts by key that outlast the run, in preferences.json of the files directory.
class Preferences {
public:
    /// A file that cannot be understood counts as empty.
    Preferences();

    static std::optional<std::string> Get(const std::string& key);

    /// Writes the file at once. When that fails it is logged, and the value holds for this run.
    static void Set(const std::string& key, std::string value);

private:
    std::map<std::string, std::string> _values;
};

} // namespace Engine
