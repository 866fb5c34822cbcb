/*
 * Checks a stage's placement text and turns it into a grid of item templates. Reading a record
 * runs the text through a check for boards that could not start or could not be won, and hands the
 * reason to the reader. The grid is built later, on first request, with the same line splitting as
 * the check, so both agree on what a row is. The two settings readers at the end stand apart from
 * this and check their own fields.
 */
#include "shop/sorting/sorting_master.h"

#include "engine/runtime/screen.h"

namespace Pellbrook::Sorting {
namespace {

constexpr std::string_view Kinds = "ABC";

bool isKind(char letter) {
    return Kinds.find(letter) != std::string_view::npos;
}

/// Empty, or full of one kind.
bool isSorted(std::string_view row) {
    // Characters past the fourth column are ignored. The row must not be empty, since positions[0]
    // is read; Fault tests the length before it calls this. "AAAA" and "...." are sorted, "AAA."
    // and "AABA" are not.
    const std::string_view positions = row.substr(0, SortingGameMasterVO::ColumnCount);
    const bool isEmpty = std::ranges::none_of(positions, isKind);
    const bool isFullOfOne =
        isKind(positions[0]) && std::ranges::all_of(positions, [&](char c) { return c == positions[0]; });
    return isEmpty || isFullOfOne;
}

} // namespace

std::vector<std::string> SortingGameMasterVO::Lines(std::string_view placement) {
    std::string text(placement);
    // Each pair becomes one break first; otherwise the loop below would cut twice at it and put an
    // empty line between two rows.
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) {
        text.replace(at, 2, "\n");
    }
    // Starting with one line makes an empty text give one empty line, and a trailing break adds an
    // empty last one.
    std::vector<std::string> lines(1);
    for (const char c : text) {
        if (c == '\n' || c == '\r') {
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

std::optional<std::string> SortingGameMasterVO::Fault(std::string_view placement) {
    const std::vector<std::string> lines = Lines(placement);
    if (lines.size() < RowCount) {
        return fmt::format("a placement needs {} lines, and this has {}", RowCount, lines.size());
    }
    // Only kinds that occur get an entry, so a stage may leave a kind out. A character that is no
    // kind counts as an empty place.
    std::map<char, int> counts;
    int empty = 0;
    for (int r = 0; r < RowCount; ++r) {
        const std::string& line = lines[r];
        if (line.size() < ColumnCount) {
            return fmt::format("line {} has fewer than {} positions", r + 1, ColumnCount);
        }
        for (int i = 0; i < ColumnCount; ++i) {
            isKind(line[i]) ? ++counts[line[i]] : ++empty;
        }
    }
    if (std::all_of(lines.begin(), lines.begin() + RowCount, [](const std::string& line) { return isSorted(line); })) {
        return "every row is sorted already, so the board would never end";
    }
    if (empty == 0) {
        return "no position is empty, so no item can move";
    }
    // Six of a kind leave 6 % 4 = 2 over and are refused; four or eight pass.
    for (const auto& [kind, count] : counts) {
        if (count % KindMultiple != 0) {
            return fmt::format("there are {} of {}, which cannot fill whole rows", count, kind);
        }
    }
    return std::nullopt;
}

const SortingGameMasterVO::Layout& SortingGameMasterVO::Placement() const {
    // The text must be read before the first call, because a kept layout is not built again. A
    // text with too few lines or columns makes at() throw, and nothing is kept then.
    if (!_Placement) {
        const std::vector<std::string> lines = Lines(_placement);
        Layout layout;
        for (int r = 0; r < RowCount; ++r) {
            for (int i = 0; i < ColumnCount; ++i) {
                const char letter = lines.at(r).at(i);
                layout[r][i] = letter == 'A'   ? _prefabA
                               : letter == 'B' ? _prefabB
                               : letter == 'C' ? _prefabC
                                               : ObjectTemplate();
            }
        }
        _Placement = std::move(layout);
    }
    return *_Placement;
}

void SortingGameMasterVO::Read(RecordReader& reader) {
    reader.Required("Placement", _placement);
    const std::optional<std::string> fault = Fault(_placement);
    reader.Check(!fault, "Placement", fault.value_or(""));
    reader.Required("PrefabA", _prefabA);
    reader.Required("PrefabB", _prefabB);
    reader.Required("PrefabC", _prefabC);
    reader.Optional("TutorialSettings", _tutorialSettings);
}

void UITutorialSettings::Read(RecordReader& reader) {
    reader.Optional("EnabledHand", _enabledHand);
    reader.Optional("BasePosition", _basePosition);
    // From the middle of the screen, which is at least this large whatever the window's shape.
    const Vec2 halfScreen = Vec2(Screen::Width, Screen::LeastHeight) / 2.0f;
    reader.Check(std::abs(_basePosition.x) <= halfScreen.x && std::abs(_basePosition.y) <= halfScreen.y, "BasePosition",
                 fmt::format("the hand would stand off the screen. Write a point from the middle of the screen, with x "
                             "from -{} to {} and y from -{} to {}",
                             halfScreen.x, halfScreen.x, halfScreen.y, halfScreen.y));
    // Without this field the default curve stays. Each point gives one key, x first and then y, in
    // the order written.
    if (reader.Has("AnimationCurve")) {
        std::vector<Vec2> points;
        reader.Required("AnimationCurve", points);
        reader.Check(points.size() >= 2, "AnimationCurve", "a curve needs at least two keys");
        Keys<float> keys;
        for (const Vec2& point : points) {
            keys.push_back({point.x, point.y});
        }
        _animationCurve = Curve(keys);
    }
}

void CustomerTimelineSettings::Read(RecordReader& reader) {
    reader.Required("Enabled", _enabled);
    // The shopper is the record's to choose, as every level's cast is; a cut-scene that is off needs none.
    if (_enabled) {
        reader.Required("CustomerSkinId", _customerSkinId);
    } else {
        reader.Optional("CustomerSkinId", _customerSkinId);
    }
}

} // namespace Pellbrook::Sorting
