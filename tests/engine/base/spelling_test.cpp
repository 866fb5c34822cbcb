#include "engine/base/spelling.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Spelling, TheNearestNameIsOfferedOnlyWhenTheWordLooksLikeItMisspelt) {
    const std::vector<std::string> names{"MuscleBlue", "MusclePurple", "SedanBlue", "Male03"};
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"MusclePurpel", "MusclePurple"}, // two letters swapped
        {"musclepurple", "MusclePurple"}, // case alone
        {"Male3", "Male03"},              // a letter dropped
        {"MuscleGreen", std::nullopt},    // a real word, just not one of them
        {"SedanRed", std::nullopt},       // too many letters apart
        {"SedanBlue", std::nullopt},      // no misspelling at all
        {"", std::nullopt},
    };
    for (const auto& [word, nearest] : cases) {
        EXPECT_EQ(NearestSpelling(word, names), nearest) << word;
    }
}

} // namespace
} // namespace Engine
