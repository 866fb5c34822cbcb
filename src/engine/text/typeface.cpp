/*
 * Builds a language's typeface from a JSON list. Entries that serve the language are opened in
 * list order, which is also the order in which fonts are asked for a character. JSON errors are
 * turned into a `ContentError` that names the list, and a list that leaves the language without
 * fonts raises one too.
 */
#include "engine/text/typeface.h"

#include "engine/base/error.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Engine {

namespace {

const FontFace& openFace(const nlohmann::json& entry) {
    const auto file = entry.at("file").get<std::string>();
    // Tested before opening so that the message can name the package to install.
    if (!std::filesystem::exists(file)) {
        throw ContentError(fmt::format("The font {} is missing. Install the package {}.", file,
                                       entry.at("package").get<std::string>()));
    }
    return FontFace::Open(file, entry.value("face", 0));
}

bool serves(const nlohmann::json& entry, const std::string& language) {
    // An entry without a language takes on the one asked for and so serves them all. Otherwise the
    // match is exact: "zh" does not serve "zh-TW".
    return entry.value("language", language) == language;
}

Font readFont(const nlohmann::json& entry) {
    Font font{.Face = &openFace(entry), .Fatten = entry.value("fatten", 0.0f)};
    font.LastCharacter = entry.value<std::uint32_t>("lastCharacter", font.LastCharacter);
    return font;
}

} // namespace

Typeface Typeface::Load(const std::filesystem::path& fontList, const std::string& language) {
    std::ifstream stream(fontList);
    if (!stream) {
        throw ContentError(fmt::format("{}: the font list cannot be read", fontList.string()));
    }
    Typeface typeface{.Language = language};
    try {
        const auto list = nlohmann::json::parse(stream);
        for (const auto& entry : list.at("fonts")) {
            if (serves(entry, language)) {
                typeface.Fonts.push_back(readFont(entry));
            }
        }
        typeface.Emoji = &openFace(list.at("emoji"));
    } catch (const nlohmann::json::exception& error) {
        throw ContentError(fmt::format("{}: {}", fontList.string(), error.what()));
    }
    if (typeface.Fonts.empty()) {
        throw ContentError(fmt::format("{}: no font serves the language \"{}\"", fontList.string(), language));
    }
    return typeface;
}

const Font* Typeface::FontFor(char32_t character) const {
    // A font is passed over above its `LastCharacter` even if it has the character. The result
    // points into `Fonts`.
    const auto found = std::ranges::find_if(
        Fonts, [character](const Font& font) { return character <= font.LastCharacter && font.Face->Has(character); });
    return found == Fonts.end() ? nullptr : &*found;
}

} // namespace Engine
