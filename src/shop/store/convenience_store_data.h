#pragma once

#include "core/actors/skin_ids.h"
#include "core/level/level_data_base.h"
#include "shop/store/pos/cashier_money_data.h"

namespace Pellbrook {

/// Which sequence of small games a store visit is made of.
enum class InnerGamesMode { ScanBarcode, Drink, CardScan };

/// The coffee that a customer orders; `NONE` is a choice not yet made.
enum class DrinkKind { AMERICANO, ESPRESSO, CAPPUCINO, NONE };

/// The cup size that a customer orders; `NONE` is a choice not yet made.
enum class DrinkSize { S, M, L, NONE };

/// The record of one customer served in the shop.
class ConvenienceStoreData : public LevelDataBase {
public:
    /// The digit keys on the card terminal: a price must be typed with them.
    static constexpr int TerminalKeyCount = 9;

    /// The visits that end at the till, where the customer's bills must cover the price.
    static constexpr bool PaysAtTill(InnerGamesMode mode) { return mode == InnerGamesMode::ScanBarcode; }
    /// The visits whose price the till's screen shows; the card terminal shows its own.
    static constexpr bool ShowsPriceAtTill(InnerGamesMode mode) { return mode != InnerGamesMode::CardScan; }

    InnerGamesMode Mode() const { return _mode; }
    CustomerSkinId CustomerSkin() const { return _customerSkin; }
    int ItemCount() const { return _itemCount; }
    /// In whole dollars.
    int Price() const { return _price; }
    const ConvenienceStore::Pos::CashierMoneyData& PayMoney() const { return _payMoney; }
    Pellbrook::DrinkSize DrinkSize() const { return _drinkSize; }
    Pellbrook::DrinkKind DrinkKind() const { return _drinkKind; }

    InnerGamesMode _mode = InnerGamesMode::ScanBarcode;
    CustomerSkinId _customerSkin = CustomerSkinId::Female01;
    int _itemCount = 1;
    int _price = 0;
    ConvenienceStore::Pos::CashierMoneyData _payMoney;
    Pellbrook::DrinkSize _drinkSize = DrinkSize::S;
    Pellbrook::DrinkKind _drinkKind = DrinkKind::AMERICANO;

protected:
    void ReadOwnFields(RecordReader& reader) override;
};

} // namespace Pellbrook
