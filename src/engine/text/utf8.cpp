/*
 * Decodes UTF-8 by counting the leading one bits of each first byte. A byte that cuts a sequence
 * short is not consumed with it but read afresh as the next lead.
 */
#include "engine/text/utf8.h"

#include <bit>

namespace Engine {

std::u32string DecodeUtf8(std::string_view text) {
    constexpr char32_t Replacement = 0xFFFD;
    const auto byteAt = [text](std::size_t index) { return static_cast<unsigned char>(text[index]); };

    std::u32string characters;
    for (std::size_t next = 0; next < text.size();) {
        const unsigned char lead = byteAt(next++);
        const int length = std::countl_one(lead);
        // The mask strips the length bits: 0xC3 has length 2 and leaves 3, and a following 0xA9
        // makes 3 << 6 | 0x29, which is 0xE9.
        char32_t character = lead & (0x7FU >> length);
        int read = 1;
        for (; read < length && next < text.size() && std::countl_one(byteAt(next)) == 1; ++read) {
            character = character << 6 | (byteAt(next++) & 0x3FU);
        }
        const bool isSound = length == 0 || (length >= 2 && length <= 4 && read == length);
        characters.push_back(isSound ? character : Replacement);
    }
    return characters;
}

} // namespace Engine
