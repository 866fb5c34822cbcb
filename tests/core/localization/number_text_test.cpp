/*
 * Checks that a whole number of hundredths is written with two decimals and with the decimal mark
 * of the current language.
 */
#include "core/localization/number_text.h"

#include "core/localization/localization_manager.h"
#include "support/engine_test.h"

namespace Pellbrook {
namespace {

using NumberText = Engine::EngineTest;

TEST_F(NumberText, WritesDecimalsWithTheMarkOfTheLanguage) {
    const std::pair<const char*, const char*> cases[] = {
        {"en", "5.72"}, {"ja", "5.72"}, {"zh_CN", "5.72"}, {"zh_TW", "5.72"},
        {"ko", "5.72"}, {"de", "5,72"}, {"fr", "5,72"},    {"ru", "5,72"},
    };
    for (const auto& [locale, text] : cases) {
        Machine.Locale = locale;
        // Without the reset the manager could keep the language of the row before, and the new
        // locale would not show.
        LocalizationManager::Reset();
        EXPECT_EQ(LocalizeHundredths(572), text) << locale;
    }
}

TEST_F(NumberText, KeepsTwoDecimalsAndTheSign) {
    // Hundredths below 10 are padded, so 5 gives 0.05 and not 0.5. Thousands get no separator.
    const std::pair<long long, const char*> cases[] = {
        {0, "0.00"}, {5, "0.05"}, {100, "1.00"}, {123456, "1234.56"}, {-250, "-2.50"},
    };
    for (const auto& [hundredths, text] : cases) {
        EXPECT_EQ(LocalizeHundredths(hundredths), text) << hundredths;
    }
}

} // namespace
} // namespace Pellbrook
