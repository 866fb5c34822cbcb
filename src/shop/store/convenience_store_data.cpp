/*
 * Reads one customer's record and checks that its amounts fit the devices that will show or take
 * them. The mode is read first, because it decides which of the later checks apply.
 */
#include "shop/store/convenience_store_data.h"

#include "shop/store/pos/pos_display.h"

namespace Pellbrook {
namespace {

// Zero has one digit. With nine keys, 999999999 is the largest price that passes.
int digitCount(int number) {
    return static_cast<int>(std::to_string(number).size());
}

} // namespace

void ConvenienceStoreData::ReadOwnFields(RecordReader& reader) {
    reader.Required("Mode", _mode);
    reader.Required("CustomerSkin", _customerSkin);
    reader.Optional("ItemCount", _itemCount);
    // This also runs when the field is absent, where the default of 1 passes.
    reader.Check(_itemCount >= 1, "ItemCount", "at least one item must drop on the counter");
    reader.Required("Price", _price);
    reader.Check(_price >= 0, "Price", "the price cannot be below nothing");
    reader.Check(digitCount(_price) <= TerminalKeyCount, "Price",
                 fmt::format("it has more digits than the card terminal's {} keys", TerminalKeyCount));
    constexpr int LargestAtTill = ConvenienceStore::Pos::PosDisplay::LargestAmount;
    if (ShowsPriceAtTill(_mode)) {
        reader.Check(
            _price <= LargestAtTill, "Price",
            fmt::format("the till's screen shows up to ${0}. Write a price of 0 to {0} dollars", LargestAtTill));
    }
    reader.Optional("PayMoney", _payMoney);
    // The bills are read in every mode but checked only for a visit that pays at the till. Their
    // sum must lie between the price and the screen's limit: for a price of 12, bills worth 10 are
    // refused and exactly 12 is enough.
    if (PaysAtTill(_mode)) {
        reader.Check(_payMoney.Sum() >= _price, "PayMoney",
                     fmt::format("the customer's ${} do not cover the price of ${}", _payMoney.Sum(), _price));
        reader.Check(_payMoney.Sum() <= LargestAtTill, "PayMoney",
                     fmt::format("the till's screen would count the customer's ${}, and it shows up to ${}. Give fewer "
                                 "bills",
                                 _payMoney.Sum(), LargestAtTill));
    }
    reader.Optional("DrinkSize", _drinkSize);
    reader.Optional("DrinkKind", _drinkKind);
}

} // namespace Pellbrook
