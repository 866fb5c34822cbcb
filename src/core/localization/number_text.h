#pragma once

#include <string>

namespace Pellbrook {

/// Hundredths written with two decimals and the decimal mark of the player's language: 572 is "5.72" in English and
/// "5,72" in German. Every decimal that the player reads goes through here.
std::string LocalizeHundredths(long long hundredths);

} // namespace Pellbrook
