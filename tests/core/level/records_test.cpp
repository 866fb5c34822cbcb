/*
 * Writes day lists, day records and level records into a directory of its own and reads them back
 * through the loaders. Good input is checked by the values and defaults it gives, bad input by the
 * text of its ContentError, which has to lead a content author to the file, the field and the
 * reason. A day record names its levels, and a level record names its class and its template, so
 * one bad link anywhere refuses the day.
 */
#include "core/level/day_data.h"
#include "core/level/game_data.h"
#include "core/level/level_catalogue.h"
#include "core/level/sample_game_controller.h"
#include "engine/base/files.h"
#include "support/engine_test.h"

namespace Pellbrook {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;
using Entry = GameData::DayListData;

struct RecordsTest : EngineTest {
    RecordsTest() {
        // The directory is set before the restart so that the engine comes up on the test's files.
        // The template is registered after it, and the Hello record that most day records here
        // refer to needs that template.
        Settings.ContentDirectory = Files.Path();
        Restart();
        LevelCatalogue::Add<Sample::SampleGameController, SampleData>("Sample", [](Builder) {});
        Write("Levels/Hello.json",
              R"({"Type": "SampleData", "LevelControllerPrefab": "Levels/Sample", "message": "hi"})");
    }

    void Write(const std::string& path, std::string_view text) const { WriteFileAtomically(Files.Path() / path, text); }
};

TEST_F(RecordsTest, ADayListIgnoresBlanksAndRepeatsOnlyItsRepeatableDays) {
    // Spaces, blank lines, extra columns and both kinds of line end are accepted. A number other
    // than 0 marks a day as played once, so A and C are true. B has no number and D has 0, so
    // these two may repeat.
    Write("GameData_1.txt", "A,1\r\n B \r\n\r\nC , -1 , x\nD , 0\n");
    // There is no list 4, so the error is logged and GameData_1 is read instead.
    const GameData list = GameData::ParseGameData(4);
    EXPECT_THAT(Logged.TakeErrors(), ElementsAre("Data not found. path=GameData_4. Loaded default data."));
    EXPECT_THAT(list.AllDayListData(),
                ElementsAre(Entry{"A", true}, Entry{"B", false}, Entry{"C", true}, Entry{"D", false}));
    std::string played;
    for (int day = 1; day <= 7; ++day) {
        played += list.EntryOfDay(day).Name;
    }
    // After the four listed days only B and D take turns: days 5 to 7 are B, D, B.
    EXPECT_EQ(played, "ABCDBDB");
}

TEST_F(RecordsTest, ABadDayListIsRefused) {
    const auto parse = [] { GameData::ParseGameData("List", ""); };
    EXPECT_THAT(parse, ThrowsMessage<ContentError>("DayData not found. path=List"));
    // A list with only once-played days, or with none at all, would have nothing to offer after
    // its end, so it is refused when read.
    for (const auto& [text, reason] :
         {std::pair{"A,1", "no repeatable day"}, {"", "no repeatable day"}, {"A,yes", "not a number"}}) {
        Write("List.txt", text);
        EXPECT_THAT(parse, ThrowsMessage<ContentError>(AllOf(HasSubstr("List.txt"), HasSubstr(reason))));
    }
}

TEST_F(RecordsTest, ADayIsLoadedOnceWithItsDefaults) {
    // The failed attempt must not be remembered, because the same name is loaded with success once
    // the file is there.
    EXPECT_THAT([] { DayData::GetDayData("One"); }, ThrowsMessage<ContentError>("DayData not found. path=Days/One"));
    Write("Days/One.json", R"({"DayLevels": [{"LevelData": "Hello"}]})");
    const DayDataPtr day = DayData::GetDayData("One");
    // Both calls give the same pointer, so the record is read once and shared.
    EXPECT_EQ(day, DayData::GetDayData("One"));
    EXPECT_EQ(day->DayLevels.at(0).TransitionType, Day::TransitionType::Camera);
    // The Type field of the level record chooses the class that is built. On a wrong one this cast
    // of a reference throws and fails the test.
    EXPECT_EQ(dynamic_cast<const SampleData&>(*day->DayLevels[0].LevelData).message, "hi");
    EXPECT_FALSE(day->VisitorData);
}

TEST_F(RecordsTest, ABadRecordIsRefusedWithItsPathFieldAndReason) {
    // This record is well formed but names a template that nobody registered. The error must then
    // name Lost.json, and not the day that refers to it.
    Write("Levels/Lost.json", R"({"Type": "SampleData", "LevelControllerPrefab": "Levels/Nowhere"})");
    // A field that is not known is an error, so a misspelt name can't pass unnoticed. A number is
    // not taken for true or false either.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"DayLevels": [)", "Bad.json: [json.exception.parse_error"},
        {R"({})", "Bad.json: DayLevels: is missing"},
        {R"({"DayLevels": []})", "Bad.json: DayLevels: a day needs at least one level"},
        {R"({"DayLevels": [{"LevelData": "Hello", "Speed": 1}]})", "Bad.json: DayLevels[0].Speed: is not a field"},
        {R"({"DayLevels": [{"LevelData": "Hello"}], "IsUpgradeDay": 1})", "IsUpgradeDay: must be true or false"},
        {R"({"DayLevels": [{"LevelData": "Hello", "TransitionType": "Wipe"}]})", "\"Wipe\" is no TransitionType"},
        {R"({"DayLevels": [{"LevelData": "Gone"}]})", "there is no level record Levels/Gone.json"},
        {R"({"DayLevels": [{"LevelData": "Lost"}]})", "Lost.json: LevelControllerPrefab: no template"},
    };
    for (const auto& [text, message] : cases) {
        // The same file is written anew for each row, which works only because a refused record is
        // not kept.
        Write("Days/Bad.json", text);
        EXPECT_THAT([] { DayData::GetDayData("Bad"); }, ThrowsMessage<ContentError>(HasSubstr(message)));
    }
}

} // namespace
} // namespace Pellbrook
