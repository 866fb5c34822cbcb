/*
 * Checks how placeholders are filled in with numbers, texts and enumerators, and that malformed
 * ones raise an error.
 */
#include "engine/base/error.h"
#include "engine/base/text_format.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

enum class Bill { None = -1, One, Five };

TEST(TextFormat, FillsInNumbersTextsAndEnumerators) {
    // Doubled braces stand for single ones, so {{{1}}} becomes {3}.
    EXPECT_EQ(FormatText("{1} of {0}, {{{1}}}", "ten", 3), "3 of ten, {3}");
    EXPECT_EQ(FormatText("{0:0000} {1:00} {2:0.0} {2}", 42, -7, 1.26f), "0042 -07 1.3 1.26");
    // A value without an enumerator appears as its number.
    EXPECT_EQ(FormatText("{0} {1} {2}", Bill::None, Bill::Five, static_cast<Bill>(9)), "None Five 9");
    for (const char* malformed : {"{1}", "{0", "{x}", "{}", "{0:x}"}) {
        EXPECT_THROW(FormatText(malformed, 1), Error) << malformed;
    }
}

} // namespace
} // namespace Engine
