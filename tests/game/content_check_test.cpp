/*
 * Starts the game on a spoilt copy of its data and compares what the start-up check says. Refusal
 * makes the copy, swaps one text in one file, starts the game and hands back the message. The
 * tests feed it single mistakes or tables of them, each on a fresh copy, so one mistake cannot
 * hide another.
 */
#include "app/game_start.h"
#include "engine/base/files.h"
#include "support/game_test.h"

namespace Pellbrook::Playtest {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

/// One mistake of a contributor: a text of a data file, what they wrote in its place, and the part of the start-up
/// check's message that tells them what to write instead.
struct Mistake {
    // Relative to the content directory.
    std::string File;
    // The text as the game's data has it. It is searched for exactly, spaces and quotes included,
    // and only its first occurrence is replaced.
    std::string Written;
    std::string Instead;
    // Compared as a part of the whole message, so it may break off where a list of names or a path
    // follows.
    std::string Message;
};

/// The game started on a copy of its data that has one mistake in it.
struct ContentCheckTest : GameTest {
    /// The start-up check's message; empty when the game started.
    std::string Refusal(const Mistake& mistake) {
        const TemporaryDirectory content;
        // The path is resolved first, so that the files themselves are copied even when the
        // content directory is reached through a link.
        std::filesystem::copy(std::filesystem::canonical(DefaultContentDirectory()), content.Path(),
                              std::filesystem::copy_options::recursive);
        const std::filesystem::path file = content.Path() / mistake.File;
        std::string text = ReadFile(file).value();
        const std::size_t at = text.find(mistake.Written);
        // Names the text that is not there before `replace`, given npos, throws std::out_of_range.
        // This happens when the game's data changes and the table does not.
        EXPECT_NE(at, std::string::npos) << mistake.File << " has no " << mistake.Written;
        WriteFileAtomically(file, text.replace(at, mistake.Written.size(), mistake.Instead));
        try {
            Start({.ContentDirectory = content.Path()});
        } catch (const ContentError& error) {
            // The refusal is what the test wants, so the errors it logged are taken out of the
            // log.
            Logged.TakeErrors();
            return error.what();
        }
        // The copy goes with this call, so the game that started on it must go first.
        Game.reset();
        return "";
    }
};

TEST_F(ContentCheckTest, AValueThatALevelCannotShowOrPlayIsRefusedWithWhatToWrite) {
    // Some amounts in the messages are sums over all bills in the record. Sixty bills of $20 make
    // $1200, and the $5 that the record holds besides give $1205. In the same way a hundred of
    // them and $10 more give $2010.
    const Mistake mistakes[] = {
        {"Levels/Change6.json", R"("ChangeAmount": 6)", R"("ChangeAmount": 99999)",
         "Change6.json: ChangeAmount: the till's screen shows from $1 to $99. Write a change due of 1 to 99 dollars"},
        {"Levels/Prepaid25.json", R"({"Kind": "Dollar20", "Amount": 1})", R"({"Kind": "Dollar20", "Amount": 60})",
         "Prepaid25.json: Received: the till's screen would count $1205, and it shows up to $99. Give fewer bills"},
        {"Levels/ShopCoffeeAmericano.json", R"("Price": 4)", R"("Price": 4000)",
         "ShopCoffeeAmericano.json: Price: the till's screen shows up to $99. Write a price of 0 to 99 dollars"},
        {"Levels/ShopScanGroceries.json", R"("Dollar20": 1)", R"("Dollar20": 100)",
         "ShopScanGroceries.json: PayMoney: the till's screen would count the customer's $2010"},
        {"Levels/RefuelingSlow.json", R"("MeterFullTime": 3.6)", R"("MeterFullTime": 0)",
         "RefuelingSlow.json: MeterFullTime: a gauge that fills in no time is full at the first touch"},
        {"Levels/RefuelingSlow.json", R"("MeterFullTime": 3.6)", R"("MeterFullTime": 3.6, "GreatRange": 1.5)",
         "GreatRange: the gauge's half circle ends at a fill of 1, and the tank overflows above it. Write a fill up"},
        {"Levels/Sorting1.json", "320,", "3200,",
         "Sorting1.json: Master1.TutorialSettings.BasePosition: the hand would stand off the screen. Write a point "
         "from the middle of the screen, with x from -540 to 540 and y from -960 to 960"},
    };
    for (const Mistake& mistake : mistakes) {
        // The replaced text is printed on a failure to show which row of the table it was.
        EXPECT_THAT(Refusal(mistake), HasSubstr(mistake.Message)) << mistake.Instead;
    }
}

TEST_F(ContentCheckTest, AMisspeltNameIsRefusedWithTheNamesAllowedAndWhereTheyAre) {
    // The mistakes cover values, field names, fields too many and names of other records. Where a
    // close name exists the message has to suggest it, even when only the case of one letter
    // differs, as in CustomerSkinid.
    const Mistake mistakes[] = {
        {"Days/Shopper.json", R"("CarSkinId": "None")", R"("CarSkinId": "MusclePurpel")",
         "Shopper.json: VisitorData.CarSkinId: \"MusclePurpel\" is no CarSkinId. Did you mean MusclePurple? Write one "
         "of SmallBlue, SmallRed,"},
        {"Days/Shopper.json", R"("CustomerSkinId")", R"("CustomerSkinid")",
         "Shopper.json: VisitorData.CustomerSkinId: is missing. The record has \"CustomerSkinid\": if that is meant, "
         "write it \"CustomerSkinId\""},
        {"Days/Shopper.json", R"("TransitionType": "Fade")", R"("TransitionType": "Fade", "Speed": 2)",
         "Shopper.json: DayLevels[0].Speed: is not a field of this record. Its fields are SkipAdsBeforeLevel, "
         "TransitionType, TransitionDuration, LevelData"},
        {"Days/Shopper.json", R"("ShopScanSnacks")", R"("ShopScanSnack")",
         "Shopper.json: DayLevels[0].LevelData: there is no level record Levels/ShopScanSnack.json. Did you mean "
         "ShopScanSnacks? A level is named by its file in "},
        {"Levels/Change6.json", R"("ChangeData")", R"("ChangData")",
         "Change6.json: Type: \"ChangData\" is no kind of level record. Did you mean ChangeData? Write one of"},
        {"Levels/Change6.json", R"("Levels/Change")", R"("Levels/Prepaid")",
         "Change6.json: LevelControllerPrefab: is not a level that plays a ChangeData. Write one of Levels/Change, "},
        {"Levels/ComingDiesel.json", R"("COMING_ASK_HELLO")", R"("COMING_ASK_HELO")",
         "ComingDiesel.json: MsgKey: \"COMING_ASK_HELO\" is no key of Localization/all.tsv, so the request would be "
         "blank. Did you mean COMING_ASK_HELLO?"},
        {"Levels/Sorting1.json", R"("CustomerSkinId": "Male03")", R"("CustomerSkin": "Male03")",
         "Sorting1.json: CustomerSettings.CustomerSkinId: is missing. The record has \"CustomerSkin\""},
    };
    for (const Mistake& mistake : mistakes) {
        EXPECT_THAT(Refusal(mistake), HasSubstr(mistake.Message)) << mistake.Instead;
    }
}

TEST_F(ContentCheckTest, ADayThatTheListNamesWithoutARecordIsRefusedWithTheListsLine) {
    const std::string refusal = Refusal({"GameData_4.txt", "FirstUpgrade,1\n", "FirstUpgrade,1\nMudy\n"});
    // Two matchers are used around the path of the list, which differs from run to run because the
    // copy lies in a temporary directory.
    EXPECT_THAT(refusal, StartsWith("DayData not found. path=Days/Mudy: line 3 of "));
    EXPECT_THAT(refusal, HasSubstr("GameData_4.txt names it, and a day is a file of "));
    EXPECT_THAT(refusal, HasSubstr("Did you mean Muddy?"));
}

TEST_F(ContentCheckTest, ABlankTextInAnyLanguageIsRefusedWithItsLine) {
    // The tabs at both ends belong to the search, so the key and its whole English text are
    // matched. The replacement leaves a single space there: a text of spaces alone counts as
    // blank.
    const std::string row = "HINT_CHANGE\tPut the change on the tray\t";
    // The row's line, wherever rows added above it have moved it.
    const std::string texts = ReadFile(DefaultContentDirectory() / "Localization/all.tsv").value();
    const auto line = 1 + std::ranges::count(texts.substr(0, texts.find(row)), '\n');
    EXPECT_THAT(Refusal({"Localization/all.tsv", row, "HINT_CHANGE\t \t"}),
                HasSubstr(fmt::format("all.tsv: line {}: the en text of HINT_CHANGE is blank. A key needs a text in "
                                      "each of en, ja, zh-Hans, zh-TW, de, fr, ko, ru",
                                      line)));
    // Only the name of one column changes and their number stays the same, so the check has to
    // look for the languages by name.
    EXPECT_THAT(Refusal({"Localization/all.tsv", "key\ten\tja\tzh-Hans\tzh-TW\tde\tfr\tko\tru",
                         "key\ten\tja\tzh-Hans\tzh-TW\tde\tfr\tkr\tru"}),
                HasSubstr("all.tsv: the header has no column ko"));
}

TEST_F(ContentCheckTest, TheGamesOwnDataPasses) {
    // Replaces a text with itself, so the copy is unchanged. This shows that copying and rewriting
    // cause no refusal of their own, and that the other tests fail on their mistakes alone.
    EXPECT_EQ(Refusal({"GameData_4.txt", "FirstDay", "FirstDay"}), "");
}

} // namespace
} // namespace Pellbrook::Playtest
