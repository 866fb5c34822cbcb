#pragma once

#include "engine/tasks/task.h"

#include <array>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Pellbrook {

/// Every text that the player reads, by key, in the language of the device.
class LocalizationManager : public Engine::Owner {
public:
    using Table = std::unordered_map<std::string, std::string>;

    /// Within the content directory: tab-separated, a header of language codes and then one row for each key.
    static constexpr const char* FilePath = "Localization/all.tsv";

    static LocalizationManager& Instance();

    /// Forgets the table and any load in progress.
    static void Reset();

    /// The column code for a system locale such as "de" or "zh_TW"; "en" for a language that the game does not have.
    static std::string LanguageCode(std::string_view locale);

    /// The column codes of the languages that the game speaks: every code that `LanguageCode` gives.
    static constexpr std::array<std::string_view, 8> Languages{"en", "ja", "zh-Hans", "zh-TW", "de", "fr", "ko", "ru"};

    /// One language's column of a table.
    static Table Parse(std::string_view text, std::string_view language);

    /// What would show a player an empty text: a language that has no column, or a key whose text is blank in one of
    /// them, with its line. Nothing when every key has a text in every language.
    static std::optional<std::string> FindBlankText(std::string_view text);

    /// Starts loading the table and returns at once.
    void Load();
    bool IsInitialized() const { return _isInitialized; }

    /// Loads the table at once if need be. A key that it lacks gives a warning and the empty text.
    std::string Get(const std::string& key);
    /// Whether the table has a row for `key`, without a warning when it has none.
    bool Has(const std::string& key);
    /// Every key of the table, sorted.
    std::vector<std::string> Keys();

private:
    Engine::Task<> loadAsync();
    void loadNow();

    std::optional<Table> _dictionary;
    Engine::Task<> _loading;
    bool _isInitialized = false;
};

/// Short for `LocalizationManager::Instance().Get(key)`.
std::string Localize(const std::string& key);

} // namespace Pellbrook
