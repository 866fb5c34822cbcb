/*
 * Reduces a locale to its country code, or to its language when it has no separator, and looks
 * that up in a fixed list.
 */
#include "sdk/local/consent_region.h"

namespace Pellbrook::Sdk {
namespace {

/// The European Economic Area, and the United Kingdom and Switzerland, whose laws ask for the same consent.
constexpr std::string_view Countries =
    "AT BE BG CH CY CZ DE DK EE ES FI FR GB GR HR HU IE IS IT LI LT LU LV MT NL NO PL PT RO SE SI SK";
constexpr std::string_view Languages = "bg cs da de el es et fi fr ga hr hu is it lt lv mt nb nl pl pt ro sk sl sv";
constexpr std::size_t CodeLength = 2;

// The length check matters: `find` would match an empty code in any list, and a longer piece such
// as "AT BE" too.
bool isListed(std::string_view list, std::string_view code) {
    return code.size() == CodeLength && list.find(code) != std::string_view::npos;
}

} // namespace

ConsentGeography GeographyOfLocale(std::string_view locale) {
    // "de_AT.UTF-8" is cut to "de_AT", and the last separator then leaves "AT".
    locale = locale.substr(0, locale.find_first_of(".@"));
    const std::size_t separator = locale.find_last_of("_-");
    const bool applies = separator == std::string_view::npos ? isListed(Languages, locale)
                                                             : isListed(Countries, locale.substr(separator + 1));
    return applies ? ConsentGeography::Gdpr : ConsentGeography::Other;
}

} // namespace Pellbrook::Sdk
