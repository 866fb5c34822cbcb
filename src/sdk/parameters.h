#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Pellbrook::Sdk {

/// One named value of an analytics event.
struct Parameter {
    std::string Name;
    std::variant<std::string, std::int64_t, double, bool> Value;
};

using Parameters = std::vector<Parameter>;

} // namespace Pellbrook::Sdk
