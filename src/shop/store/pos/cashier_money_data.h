#pragma once

#include "core/records/record_reader.h"

namespace Pellbrook::ConvenienceStore::Pos {

/// The bills with which a store customer pays: so many of each kind.
class CashierMoneyData {
public:
    static constexpr std::array<int, 5> FaceValues{1, 5, 10, 20, 50};

    int Dollar1() const { return _dollar1; }
    int Dollar5() const { return _dollar5; }
    int Dollar10() const { return _dollar10; }
    int Dollar20() const { return _dollar20; }
    int Dollar50() const { return _dollar50; }

    /// The count of bills of the kind at that index of `FaceValues`.
    int Count(std::size_t kind) const { return counts()[kind]; }

    /// In dollars; a count below 1 adds nothing.
    int Sum() const {
        int sum = 0;
        for (std::size_t kind = 0; kind < FaceValues.size(); ++kind) {
            sum += FaceValues[kind] * std::max(Count(kind), 0);
        }
        return sum;
    }

    void Read(RecordReader& reader) {
        reader.Optional("Dollar1", _dollar1);
        reader.Optional("Dollar5", _dollar5);
        reader.Optional("Dollar10", _dollar10);
        reader.Optional("Dollar20", _dollar20);
        reader.Optional("Dollar50", _dollar50);
        for (const auto& [name, count] :
             {std::pair{"Dollar1", _dollar1}, std::pair{"Dollar5", _dollar5}, std::pair{"Dollar10", _dollar10},
              std::pair{"Dollar20", _dollar20}, std::pair{"Dollar50", _dollar50}}) {
            reader.Check(count >= 0, name, "a count of bills cannot be negative");
        }
    }

    int _dollar1 = 0;
    int _dollar5 = 0;
    int _dollar10 = 0;
    int _dollar20 = 0;
    int _dollar50 = 0;

private:
    std::array<int, 5> counts() const { return {_dollar1, _dollar5, _dollar10, _dollar20, _dollar50}; }
};

} // namespace Pellbrook::ConvenienceStore::Pos
