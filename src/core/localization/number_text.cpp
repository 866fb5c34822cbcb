#include "core/localization/number_text.h"

#include "core/localization/localization_manager.h"

#include <fmt/format.h>

namespace Pellbrook {
namespace {

/// The table gives each language its mark, so that a new language brings its own.
constexpr const char* DecimalMarkKey = "COMMON_DECIMAL_MARK";
constexpr long long HundredthsPerUnit = 100;

} // namespace

std::string LocalizeHundredths(long long hundredths) {
    const char* sign = hundredths < 0 ? "-" : "";
    const unsigned long long size = hundredths < 0 ? 0ULL - static_cast<unsigned long long>(hundredths)
                                                   : static_cast<unsigned long long>(hundredths);
    return fmt::format("{}{}{}{:02}", sign, size / HundredthsPerUnit, Localize(DecimalMarkKey),
                       size % HundredthsPerUnit);
}

} // namespace Pellbrook
