#pragma once

#include "shop/prepaid/money_pocket.h"

#include <span>

namespace Pellbrook::Prepaid {

struct DollarPocketFields {
    MoneyKind _kind = MoneyKind::Dollar1;
    /// Shown while the pocket holds anything.
    ObjectRef _dollar;
    /// The frame that highlights it.
    ObjectRef _canvas;
};

/// A pocket of the prepaid level's till.
class DollarPocket : public Authored<DollarPocketFields>, public IMoneyPocket {
public:
    Subject<> OnChangeValue;
    ReactiveProperty<int> Amount;

    static void ShowFrame(int index, std::span<const Ref<DollarPocket>> pockets);
    static void HideFrame(std::span<const Ref<DollarPocket>> pockets);

    Vec3 WorldPosition() const override { return _worldPosition; }
    void AddRange(int count) { Amount.Add(count); }
    void Add() override { AddRange(1); }
    void Remove() override { Amount.Set(std::max(Amount.Value() - 1, 0)); }
    bool IsMatch(MoneyKind kind) const override { return kind == _kind; }
    void ShowCorrect() override {}
    void ShowMistake() override {}

    /// What it holds now does not count as put in.
    void SetInitialValue() { InitialAmount = Amount.Value(); }
    /// What has been put in since.
    Cents SumAmount() const { return MoneyAmountCalculator::Sum(_kind, Amount.Value() - InitialAmount); }

private:
    void OnFirstFrame() override;

    Vec3 _worldPosition;
    int InitialAmount = 0;
};

} // namespace Pellbrook::Prepaid
