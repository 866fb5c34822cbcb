#pragma once

#include "sdk/ad_mediation.h"

namespace Pellbrook::Sdk {

/// Guesses where the user lives from a locale such as "de_AT": by its country, or by its language when it has none.
ConsentGeography GeographyOfLocale(std::string_view locale);

} // namespace Pellbrook::Sdk
