#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Pellbrook {

/// The day list: a text with one day's name a line, and ",1" after those that only the first pass plays.
class GameData {
public:
    struct DayListData {
        std::string Name;
        bool IsOneTime = false;

        bool operator==(const DayListData&) const = default;
    };

    explicit GameData(std::vector<DayListData> allDayListData) : _allDayListData(std::move(allDayListData)) {}

    /// Read when the list of the tuned number is missing.
    static constexpr std::string_view DefaultListName = "GameData_1";

    /// The resource name of the list of that number.
    static std::string ListName(int ab);

    /// The list "GameData_" + `ab`, or "GameData_1" when there is no such list.
    static GameData ParseGameData(int ab);
    static GameData ParseGameData(const std::string& path, const std::string& defaultPath);

    const std::vector<DayListData>& AllDayListData() const { return _allDayListData; }

    /// The entry of a day counted from 1: the whole list once, then its repeatable entries over and over.
    const DayListData& EntryOfDay(int day) const;

private:
    std::vector<DayListData> _allDayListData;
};

} // namespace Pellbrook
