/*
 * Turns the system locale into a column code, reads that column of a tab-separated table into a
 * dictionary, and answers lookups from it. `Load` does this a frame later, while a lookup that
 * comes earlier does it on the spot through the same `loadNow`. `FindBlankText` checks a whole
 * table without touching the dictionary. The parsing helpers return views into the text they are
 * given, so that text has to outlive them.
 */
#include "core/localization/localization_manager.h"

#include "core/game.h"
#include "engine/assets/assets.h"
#include "engine/text/fonts.h"

#include <fmt/ranges.h>

namespace Pellbrook {
namespace {

constexpr std::string_view FallbackLanguage = "en";
// Languages whose column code is just the first tag of the locale. Chinese needs more tags to
// decide, and English is the fallback.
constexpr std::array<std::string_view, 5> PlainLanguages{"ja", "de", "fr", "ko", "ru"};
constexpr std::array<std::string_view, 4> TraditionalChineseTags{"Hant", "TW", "HK", "MO"};

// Gives at least one piece, even for an empty text, so callers may use `front()` unchecked.
// Neighbouring separators give empty pieces, which keeps the columns in place: "a\t\tb" becomes
// "a", "" and "b".
std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = 0; end != std::string_view::npos;) {
        end = text.find_first_of(separators);
        pieces.push_back(text.substr(0, end));
        // After the last piece `end` is `npos`, and adding 1 wraps it to 0, so nothing is removed
        // and the loop ends.
        text.remove_prefix(end + 1);
    }
    return pieces;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view WhiteSpace = " \t\r\n\v\f";
    // For a text of white space alone the search gives `npos`, which `min` cuts to the size. The
    // text is then empty, and below `npos` + 1 wraps to 0 and keeps it so.
    text.remove_prefix(std::min(text.find_first_not_of(WhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(WhiteSpace) + 1);
}

/// A spreadsheet may end a line with a carriage return, and wrap all of it in one pair of quotes.
std::vector<std::string_view> cellsOf(std::string_view line) {
    // The carriage return goes first, since it would hide the closing quote behind it.
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    if (line.size() >= 2 && line.starts_with('"') && line.ends_with('"')) {
        line = line.substr(1, line.size() - 2);
    }
    return split(line, "\t");
}

std::size_t columnOf(const std::vector<std::string_view>& header, std::string_view language) {
    const auto found = std::ranges::find(header, language);
    // Column 0 holds the keys, so a match there counts as no match. The fallback is column 1, the
    // first language, which exists because `Parse` has refused shorter headers.
    if (found == header.end() || found == header.begin()) {
        Log::Warning("Language not found.language={}", language);
        return 1;
    }
    return static_cast<std::size_t>(found - header.begin());
}

} // namespace

LocalizationManager& LocalizationManager::Instance() {
    return Service<LocalizationManager>();
}

void LocalizationManager::Reset() {
    LocalizationManager& manager = Instance();
    // Cancelled before the table is dropped, so that a pending load doesn't fill it again. The
    // next lookup loads it anew.
    manager._loading.Cancel();
    manager._dictionary.reset();
    manager._isInitialized = false;
}

// Only the first tag names the language: "de_AT" gives "de" and "pt_BR" gives "en". For Chinese
// the script outranks the region, so "zh-Hans-HK" gives "zh-Hans" although HK is in the
// traditional list, "zh_TW" gives "zh-TW", and a bare "zh" gives "zh-Hans".
std::string LocalizationManager::LanguageCode(std::string_view locale) {
    const std::vector<std::string_view> tags = split(locale, "_-.@");
    if (tags.front() == "zh") {
        const bool isTraditional = std::ranges::find(tags, "Hans") == tags.end() &&
                                   std::ranges::find_first_of(tags, TraditionalChineseTags) != tags.end();
        return isTraditional ? "zh-TW" : "zh-Hans";
    }
    const auto known = std::ranges::find(PlainLanguages, tags.front());
    return std::string(known == PlainLanguages.end() ? FallbackLanguage : *known);
}

LocalizationManager::Table LocalizationManager::Parse(std::string_view text, std::string_view language) {
    const std::vector<std::string_view> lines = split(text, "\n");
    const std::vector<std::string_view> header = cellsOf(lines.front());
    if (header.size() < 2) {
        Log::Error("Invalid localization format");
        return {};
    }
    const std::size_t column = columnOf(header, language);
    Table table;
    for (const std::string_view line : std::span(lines).subspan(1)) {
        const std::vector<std::string_view> cells = cellsOf(line);
        // Skips rows without a key, such as the empty piece after a final line break. When a key
        // occurs twice, the later row wins.
        if (const std::string key(trim(cells.front())); !key.empty()) {
            // A row may be shorter than the header, and its absent cell then reads as an empty
            // text.
            table[key] = column < cells.size() ? trim(cells[column]) : "";
        }
    }
    return table;
}

std::optional<std::string> LocalizationManager::FindBlankText(std::string_view text) {
    const std::vector<std::string_view> lines = split(text, "\n");
    const std::vector<std::string_view> header = cellsOf(lines.front());
    std::vector<std::size_t> columns;
    for (const std::string_view language : Languages) {
        // The search leaves out the key column, but the index is still counted from the start of
        // the header, so it fits the cells of each row.
        const auto found = std::ranges::find(header.begin() + 1, header.end(), language);
        if (found == header.end()) {
            return fmt::format("the header has no column {}. It needs one for each of {}", language,
                               fmt::join(Languages, ", "));
        }
        columns.push_back(static_cast<std::size_t>(found - header.begin()));
    }
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const std::vector<std::string_view> cells = cellsOf(lines[line]);
        const std::string_view key = trim(cells.front());
        for (std::size_t language = 0; language < Languages.size() && !key.empty(); ++language) {
            // The length test has to come first, as a short row has no such cell to read.
            if (columns[language] >= cells.size() || trim(cells[columns[language]]).empty()) {
                return fmt::format("line {}: the {} text of {} is blank. A key needs a text in each of {}", line + 1,
                                   Languages[language], key, fmt::join(Languages, ", "));
            }
        }
    }
    return std::nullopt;
}

void LocalizationManager::Load() {
    _loading = loadAsync();
}

std::string LocalizationManager::Get(const std::string& key) {
    if (!_dictionary) {
        loadNow();
    }
    const auto found = _dictionary->find(key);
    if (found == _dictionary->end()) {
        Log::Warning("Localize Text not found. key={}", key);
        return {};
    }
    return found->second;
}

bool LocalizationManager::Has(const std::string& key) {
    if (!_dictionary) {
        loadNow();
    }
    return _dictionary->contains(key);
}

std::vector<std::string> LocalizationManager::Keys() {
    if (!_dictionary) {
        loadNow();
    }
    std::vector<std::string> keys;
    std::ranges::transform(*_dictionary, std::back_inserter(keys), [](const auto& row) { return row.first; });
    std::ranges::sort(keys);
    return keys;
}

Task<> LocalizationManager::loadAsync() {
    // Waiting a frame lets `Load` return before the file is read. If a lookup has loaded the table
    // by then, it is read again and replaced.
    co_await NextFrame();
    loadNow();
    // Set on this path only: a table loaded by a lookup leaves it false. It also becomes true when
    // the file was missing.
    _isInitialized = true;
}

void LocalizationManager::loadNow() {
    const std::optional<std::string> text = Assets::ReadText(FilePath);
    if (!text) {
        Log::Warning("Localization file not found. path={}", FilePath);
        // An empty table rather than none: callers dereference `_dictionary` right after this, and
        // later lookups don't try the file again.
        _dictionary.emplace();
        return;
    }
    const std::string locale = Application::Current().GetHost().SystemLocale();
    Log::Info("Language: {}", locale);
    const std::string language = LanguageCode(locale);
    Fonts::SetLanguage(language);
    _dictionary = Parse(*text, language);
}

std::string Localize(const std::string& key) {
    return LocalizationManager::Instance().Get(key);
}

} // namespace Pellbrook
