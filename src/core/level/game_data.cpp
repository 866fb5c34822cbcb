/*
 * Parses a text list of days, one per line, and picks the entry for a day number. Days within the
 * list take their own line, and later days cycle through the entries that are not one-time. The
 * parser therefore refuses a list without a repeatable entry.
 */
#include "core/level/game_data.h"

#include "core/level/util.h"
#include "engine/assets/assets.h"
#include "engine/base/strings.h"

#include <charconv>

namespace Pellbrook {
namespace {

std::optional<int> parseInteger(std::string_view text) {
    // `std::from_chars` does not accept a leading plus. It may also stop early, so the end is
    // compared below: "12x" gives nothing, as do empty and overflowing text.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

GameData::DayListData parseLine(std::string_view line, const std::string& file) {
    const std::vector<std::string_view> fields = Split(line, ',');
    // A line without a second field counts as 0, so "A" is repeatable and "A, 1" is one-time.
    const std::optional<int> flag = fields.size() > 1 ? parseInteger(Trim(fields[1])) : 0;
    if (!flag) {
        throw ContentError(fmt::format("{}: the second field of \"{}\" is not a number", file, line));
    }
    return {std::string(Trim(fields[0])), *flag != 0};
}

} // namespace

std::string GameData::ListName(int ab) {
    return fmt::format("GameData_{}", ab);
}

GameData GameData::ParseGameData(int ab) {
    return ParseGameData(ListName(ab), std::string(DefaultListName));
}

GameData GameData::ParseGameData(const std::string& path, const std::string& defaultPath) {
    const std::optional<std::string> text = Util::LoadResource<std::string>(path, defaultPath);
    if (!text) {
        throw ContentError("DayData not found. path=" + path);
    }
    // The path is tried again only to learn which of the two files the error messages should name.
    const std::string file = Assets::PathOf((Util::LoadResource<std::string>(path) ? path : defaultPath) + ".txt");
    std::vector<DayListData> days;
    for (const std::string_view line : Split(*text, '\n')) {
        if (!Trim(line).empty()) {
            days.push_back(parseLine(Trim(line), file));
        }
    }
    // This is also true of an empty list, so a blank file raises as well.
    if (std::ranges::all_of(days, &DayListData::IsOneTime)) {
        throw ContentError(file + ": the list has no repeatable day");
    }
    return GameData(std::move(days));
}

const GameData::DayListData& GameData::EntryOfDay(int day) const {
    // Day numbers start at 1, and lower ones count as 1.
    const auto position = static_cast<std::size_t>(std::max(day, 1) - 1);
    if (position < _allDayListData.size()) {
        return _allDayListData[position];
    }
    std::vector<const DayListData*> repeatable;
    for (const DayListData& entry : _allDayListData) {
        if (!entry.IsOneTime) {
            repeatable.push_back(&entry);
        }
    }
    // The remainder below would otherwise divide by zero.
    if (repeatable.empty()) {
        Raise("The day list has no repeatable day");
    }
    // With 5 entries, 3 of them repeatable, day 10 has position 9, and (9 - 5) % 3 = 1 picks the
    // second repeatable one.
    return *repeatable[(position - _allDayListData.size()) % repeatable.size()];
}

} // namespace Pellbrook
