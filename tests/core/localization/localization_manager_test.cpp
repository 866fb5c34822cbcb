/*
 * Checks how a locale picks a language, how the tab-separated table is parsed, and what Localize
 * and TextLocalizer do with the result. Parse and LanguageCode are tried directly on strings, the
 * rest through the manager instance. Missing languages, files and keys are logged and answered
 * with a fallback, so a bad table doesn't stop the game.
 */
#include "core/localization/localization_manager.h"

#include "core/localization/text_localizer.h"
#include "engine/assets/assets.h"
#include "engine/ui/ui_builder.h"
#include "support/engine_test.h"

namespace Pellbrook {
namespace {

using namespace Engine;
using testing::ElementsAre;
using Table = LocalizationManager::Table;
using Localization = EngineTest;

TEST_F(Localization, ChoosesTheColumnFromTheSystemLocale) {
    // Both separators are understood and an encoding suffix is dropped. Chinese is simplified
    // unless TW or Hant asks for the traditional column, and a script named outright beats the
    // region, as in zh-Hans-HK. What has no column gives en.
    const std::pair<const char*, const char*> cases[] = {
        {"ja", "ja"},         {"de_AT.UTF-8", "de"},     {"zh", "zh-Hans"},
        {"zh_CN", "zh-Hans"}, {"zh_TW", "zh-TW"},        {"zh-Hant", "zh-TW"},
        {"pt_BR", "en"},      {"zh-Hans-HK", "zh-Hans"}, {"", "en"},
    };
    for (const auto& [locale, code] : cases) {
        EXPECT_EQ(LocalizationManager::LanguageCode(locale), code) << locale;
    }
}

TEST_F(Localization, ParsesRowsAsASpreadsheetWritesThem) {
    // Cells are trimmed, rows without a key dropped, missing cells left empty, and the last of two
    // equal keys wins. Quotes are taken off only as a pair around the whole row, so "A" and "x" in
    // one row lose just the outer two. A row that is a single quote, or only ends in one, keeps
    // it.
    const std::pair<const char*, Table> cases[] = {
        {"k\ten\tde\n A \tone\t eins \n\n\tlost\tweg\nB\tshort", {{"A", "eins"}, {"B", ""}}},
        {"k\tde\nA\tfirst\nA\tlast", {{"A", "last"}}},
        {"k\ten\tde\r\n\"A\tone\teins\"\r\n", {{"A", "eins"}}},
        {"k\tde\n\"A\"\t\"x\"", {{"A\"", "\"x"}}},
        {"k\tde\n\"\nA\tsay \"hi\"", {{"\"", ""}, {"A", "say \"hi\""}}},
    };
    for (const auto& [text, table] : cases) {
        EXPECT_EQ(LocalizationManager::Parse(text, "de"), table) << text;
    }
}

TEST_F(Localization, ReportsWhatIsMissingAndGoesOn) {
    // The first column holds the keys, so the "de" at its head is not a language. The values then
    // come from the en column.
    EXPECT_EQ(LocalizationManager::Parse("de\ten\nA\tone", "de"), (Table{{"A", "one"}}));
    EXPECT_EQ(LocalizationManager::Parse("", "de"), Table());
    EXPECT_THAT(Logged.TakeErrors(), ElementsAre("Invalid localization format"));

    Settings.ContentDirectory = Files.Path();
    Restart();
    // The new content directory has no table, yet the call returns an empty text. The first
    // warning expected below is still from the parse above, as taking the errors left the warnings
    // in place.
    EXPECT_EQ(Localize("A"), "");
    EXPECT_THAT(Logged.TakeWarnings(),
                ElementsAre("Language not found.language=de", "Localization file not found. path=Localization/all.tsv",
                            "Localize Text not found. key=A"));
}

TEST_F(Localization, AnswersBeforeTheLoadHasFinished) {
    Machine.Locale = "de";
    LocalizationManager::Instance().Load();
    // No frame has run since Load, so the load is still open, but the answer must already be the
    // German text. The next frame finishes the load.
    EXPECT_EQ(Localize("REVIEW_YES"), "Bewerten");
    EXPECT_FALSE(LocalizationManager::Instance().IsInitialized());
    RunFrames();
    EXPECT_TRUE(LocalizationManager::Instance().IsInitialized());
}

TEST_F(Localization, ALocalizerFillsTheLabelOnItsObjectIfThereIsOne) {
    const UiBuilder screen = OverlayCanvas(SceneObject::Create("Screen"));
    const Ref<Text> label = screen.Child("Label").Says("", {}).With<TextLocalizer>({._key = "REVIEW_NO"});
    // This object has no Text, so the localizer has nothing to fill and must get through the frame
    // without one.
    screen.Child("Bare").With<TextLocalizer>({._key = "NO_SUCH_KEY"});
    RunFrames();
    EXPECT_EQ(label->GetText(), "Not now");
}

TEST_F(Localization, TheShippedTableHasEveryKeyOnceAndInEveryLanguage) {
    const std::string text = Assets::ReadText(LocalizationManager::FilePath).value();
    // One line is the header, and the count relies on a line end after the last row. As Parse
    // merges equal keys and drops blank lines, either would make the table smaller than this.
    const auto rowCount = std::ranges::count(text, '\n') - 1;
    for (const char* language : {"en", "ja", "zh-Hans", "zh-TW", "de", "fr", "ko", "ru"}) {
        const Table table = LocalizationManager::Parse(text, language);
        EXPECT_EQ(std::ssize(table), rowCount) << "a key is repeated or a line is blank";
        for (const auto& [key, value] : table) {
            EXPECT_NE(value, "") << key << " in " << language;
        }
    }
}

} // namespace
} // namespace Pellbrook
