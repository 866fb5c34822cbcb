/*
 * Checks how a shop visit is read from its JSON record: what stands in for fields left out, and
 * which records are refused with which message. A test gives only the fields it cares about;
 * read() puts them into a full record, parses it and hands back the finished visit. A refusal
 * leaves read() as a ContentError.
 */
#include "shop/store/convenience_store_data.h"
#include "support/engine_test.h"

namespace Pellbrook {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// Registers an empty level under the prefab name that read() writes into every record, so that the
// name leads to something.
struct StoreRecordTest : EngineTest {
    StoreRecordTest() {
        RegisterTemplate("Levels/ConvenienceStore", [](Builder) {});
    }
};

ConvenienceStoreData read(std::string_view ownFields) {
    // Doubled braces are literal braces to fmt, and the single pair takes ownFields. These must be
    // bare members joined by commas, without braces or a comma at the end.
    const std::string json = fmt::format(
        R"({{"LevelControllerPrefab": "Levels/ConvenienceStore", "CustomerSkin": "Male03", {}}})", ownFields);
    RecordReader reader(RecordValue::Parse(json, "Levels/Shop.json"));
    ConvenienceStoreData data;
    data.Read(reader);
    // Finish comes after Read, once the visit has taken its fields. An exception from either step
    // means that no visit is returned.
    reader.Finish();
    return data;
}

TEST_F(StoreRecordTest, AVisitIsReadWithItsDefaults) {
    const ConvenienceStoreData data = read(R"("Mode": "ScanBarcode", "Price": 18, "PayMoney": {"Dollar20": 1})");
    EXPECT_EQ(data.Mode(), InnerGamesMode::ScanBarcode);
    EXPECT_EQ(data.CustomerSkin(), CustomerSkinId::Male03);
    EXPECT_EQ(data.ItemCount(), 1);
    EXPECT_EQ(data.PayMoney().Sum(), 20);
    EXPECT_EQ(data.DrinkKind(), DrinkKind::AMERICANO);
    EXPECT_EQ(data.DrinkSize(), DrinkSize::S);

    // A card visit needs no bills: the sum is 0 and the price still passes. Nine digits are
    // accepted here, while the ten of 1234567890 are refused in the next test.
    const ConvenienceStoreData card = read(R"("Mode": "CardScan", "Price": 123456789, "ItemCount": 3)");
    EXPECT_EQ(card.Price(), 123456789);
    EXPECT_EQ(card.PayMoney().Sum(), 0);

    // Nothing to pay is a visit the terminal plays: Enter is live at once.
    EXPECT_EQ(read(R"("Mode": "CardScan", "Price": 0)").Price(), 0);
}

TEST_F(StoreRecordTest, AVisitThatCouldNotBePlayedIsRefusedWithItsFieldAndTheReason) {
    // Each case pairs the fields with a piece of the expected message. In the first, 20 + 5 = 25
    // does not cover 30; in the third, no bills are given at all, which a ScanBarcode visit may
    // not do.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"("Mode": "ScanBarcode", "Price": 30, "PayMoney": {"Dollar20": 1, "Dollar5": 1})",
         "PayMoney: the customer's $25 do not cover the price of $30"},
        {R"("Mode": "Drink", "Price": 4, "PayMoney": {"Dollar5": -1})", "a count of bills cannot be"},
        {R"("Mode": "ScanBarcode", "Price": 4)", "do not cover the price"},
        {R"("Mode": "ScanBarcode", "Price": 5, "ItemCount": 0, "PayMoney": {"Dollar5": 1})",
         "ItemCount: at least one item"},
        {R"("Mode": "CardScan", "Price": -5)", "Price: the price cannot be below nothing"},
        {R"("Mode": "CardScan", "Price": 1234567890)", "more digits than the card terminal's"},
        {R"("Mode": "Card", "Price": 5)", "\"Card\" is no InnerGamesMode"},
        {R"("Mode": "Drink", "Price": 5, "PayMoney": {"Dollar5": 1}, "DrinkKind": "LATTE")", "is no DrinkKind"},
    };
    for (const auto& [fields, reason] : cases) {
        // The lambda delays the reading until the matcher calls it; a direct call would throw
        // before the matcher could look. The fields are printed to tell which case failed.
        EXPECT_THAT([&] { read(fields); }, ThrowsMessage<ContentError>(HasSubstr(reason))) << fields;
    }
}

} // namespace
} // namespace Pellbrook
