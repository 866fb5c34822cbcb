/*
 * Decides which characters of a paragraph may begin a line. Without a break mark, each
 * neighbouring pair is judged by its characters; a single mark switches the whole paragraph to
 * marks and spaces. The marks are dropped, and a flag is pushed for each character kept, so text
 * and flags match by index.
 */
#include "engine/text/line_breaks.h"

namespace Engine {

namespace {

constexpr std::u32string_view NeverFirst =
    U" !%),.:;?]}»…’”、。〉》」』】〕・ー々！％），．：；？～ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ";
constexpr std::u32string_view NeverLast = U"$([{«‘“〈《「『【〔（";

bool isWrittenWithoutSpaces(char32_t character) {
    const bool isKanaOrPunctuation = character >= 0x3000 && character <= 0x30FF;
    const bool isIdeograph = character >= 0x3400 && character <= 0x9FFF;
    const bool isFullWidth = character >= 0xFF00 && character <= 0xFFEF;
    return isKanaOrPunctuation || isIdeograph || isFullWidth;
}

} // namespace

bool MayBreakBetween(char32_t before, char32_t after) {
    // These bans outrank the permissions below. A space is among them, so after two spaces only
    // the next letter may start a line.
    if (NeverFirst.find(after) != std::u32string_view::npos || NeverLast.find(before) != std::u32string_view::npos) {
        return false;
    }
    return before == U' ' || before == U'-' || isWrittenWithoutSpaces(before) || isWrittenWithoutSpaces(after);
}

LineBreaks FindLineBreaks(std::u32string_view text) {
    LineBreaks breaks;
    if (text.find(BreakMark) == std::u32string_view::npos) {
        breaks.Text = text;
        for (std::size_t at = 0; at < text.size(); ++at) {
            breaks.MayStartLine.push_back(at > 0 && MayBreakBetween(text[at - 1], text[at]));
        }
        return breaks;
    }
    bool isMarked = false;
    for (const char32_t character : text) {
        if (character == BreakMark) {
            isMarked = true;
            continue;
        }
        const bool isAfterSpace = !breaks.Text.empty() && breaks.Text.back() == U' ';
        // A mark before the first character has no effect, and several in a row count as one.
        breaks.MayStartLine.push_back(!breaks.Text.empty() && (isMarked || isAfterSpace));
        breaks.Text.push_back(character);
        isMarked = false;
    }
    return breaks;
}

} // namespace Engine
