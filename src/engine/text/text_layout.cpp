/*
 * Lays text out in two stages. Shaping runs once and turns each paragraph into cells measured in
 * ems; wrapping and placing work on those cells, so another size can be tried without shaping
 * again. In a box the size falls until the lines fit, and the lines are then evened out; words may
 * be split only when the smallest size fails. Lines are views into the paragraphs, which must
 * outlive them.
 */
#include "engine/text/text_layout.h"

#include "engine/base/log.h"
#include "engine/text/line_breaks.h"
#include "engine/text/utf8.h"

namespace Engine {

namespace {

/// Ems from the top of a line to its baseline. It puts capitals and digits in the middle of a line one em high.
constexpr float Ascent = 0.865f;
constexpr float ShrinkStep = 0.96f;
constexpr float Unlimited = std::numeric_limits<float>::max();
constexpr float RoundingSlack = 1e-3f;

// One shaped glyph with what wrapping needs to know of it. `Source` points into the typeface's
// font list, which must stay unchanged while cells are in use.
struct Cell {
    const Font* Source;
    ShapedGlyph Glyph;
    bool IsSpace;
    bool MayStartLine;
};

using Paragraph = std::vector<Cell>;

struct Line {
    std::span<const Cell> Cells;
    float Width = 0; ///< In ems, without trailing spaces.
};

// Whether a word wider than its line runs past the edge or is cut between glyphs.
enum class LongWords { Overflow, Split };

const Font* chooseFont(const Typeface& typeface, char32_t character) {
    if (const Font* font = typeface.FontFor(character)) {
        return font;
    }
    Log::Warning("No font has the character U+{:04X}", static_cast<std::uint32_t>(character));
    // The list must not be empty here, which `Typeface::Load` ensures for the typefaces it
    // returns.
    return &typeface.Fonts.front();
}

Paragraph shape(const Typeface& typeface, std::u32string_view marked) {
    const LineBreaks breaks = FindLineBreaks(marked);
    const std::u32string_view text = breaks.Text;
    std::vector<const Font*> fonts;
    for (const char32_t character : text) {
        fonts.push_back(chooseFont(typeface, character));
    }
    Paragraph cells;
    // Neighbouring characters of one font are shaped together, so kerning stops where the font
    // changes. The glyphs' `Character` is read as an index into the whole paragraph, not into the
    // run.
    for (std::size_t first = 0, end = 0; first < text.size(); first = end) {
        const Font* font = fonts[first];
        while (end < text.size() && fonts[end] == font) {
            ++end;
        }
        for (ShapedGlyph glyph : font->Face->Shape(text, first, end - first, typeface.Language)) {
            const std::size_t at = glyph.Character;
            // A character may yield several glyphs, and only the first of them may start a line.
            const bool beginsCharacter = !cells.empty() && cells.back().Glyph.Character != at;
            // The added advance is shared by both sides: a fattening of 0.02 widens the step by
            // 0.02 and moves the glyph 0.01 to the right.
            glyph.Advance += font->Fatten;
            glyph.Offset.x += font->Fatten / 2;
            cells.push_back({font, glyph, text[at] == U' ', beginsCharacter && breaks.MayStartLine[at]});
        }
    }
    return cells;
}

std::vector<Paragraph> shapeParagraphs(const Typeface& typeface, std::string_view text) {
    std::vector<Paragraph> paragraphs;
    // The `<=` gives an empty text one empty paragraph, and "a\n" two. There is thus at least one
    // line, without which `extentOf` would have no maximum to take.
    for (std::size_t first = 0; first <= text.size();) {
        const std::size_t end = std::min(text.find('\n', first), text.size());
        paragraphs.push_back(shape(typeface, DecodeUtf8(text.substr(first, end - first))));
        first = end + 1;
    }
    return paragraphs;
}

/// As much from the start of `cells` as fits.
Line takeLine(std::span<const Cell> cells, float maxWidth, LongWords longWords) {
    Line atLastBreak;
    float pen = 0;
    float inked = 0;
    // With a limit of 5 and advances of 1, "ab cd ef" passes the limit at e and goes back to the
    // break before it, giving "ab cd " with a width of 5.
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const Cell& cell = cells[index];
        if (cell.MayStartLine) {
            atLastBreak = {cells.first(index), inked};
        }
        pen += cell.Glyph.Advance;
        // Spaces move the pen but are not tested against the limit, so those at the end of a line
        // may hang over.
        if (cell.IsSpace) {
            continue;
        }
        // A line's first cell may itself carry the permission. That leaves an empty break, which
        // must not count, or `wrap` would take empty lines forever.
        if (pen > maxWidth + RoundingSlack && !atLastBreak.Cells.empty()) {
            return atLastBreak;
        }
        // One cell is taken even if it is too wide by itself, so that `wrap` moves on.
        if (pen > maxWidth + RoundingSlack && longWords == LongWords::Split && index > 0) {
            return {cells.first(index), inked};
        }
        inked = pen;
    }
    return {cells, inked};
}

std::vector<Line> wrap(const std::vector<Paragraph>& paragraphs, float maxWidth, LongWords longWords) {
    std::vector<Line> lines;
    for (std::span<const Cell> rest : paragraphs) {
        // The body runs before the test so that an empty paragraph still makes a line.
        do {
            lines.push_back(takeLine(rest, maxWidth, longWords));
            rest = rest.subspan(lines.back().Cells.size());
        } while (!rest.empty());
    }
    return lines;
}

/// In ems.
Vec2 extentOf(const std::vector<Line>& lines, const TextFormat& format) {
    // The first line is one em high and each further one adds the spacing: three lines at 1.22
    // make 3.44.
    return {std::ranges::max(lines, {}, &Line::Width).Width,
            1 + format.LineSpacing * static_cast<float>(lines.size() - 1)};
}

/// The narrowest wrapping with as many lines, so that no word is left alone on the last one.
std::vector<Line> balance(const std::vector<Paragraph>& paragraphs, std::vector<Line> lines) {
    constexpr float Narrowing = 0.25f;
    // Each paragraph makes at least one line, so equal counts mean that nothing was wrapped.
    if (lines.size() == paragraphs.size()) {
        return lines;
    }
    // Narrows by a quarter em at a time and keeps the last wrapping that needed no extra line.
    for (float width = std::ranges::max(lines, {}, &Line::Width).Width - Narrowing; width > 0; width -= Narrowing) {
        std::vector<Line> narrower = wrap(paragraphs, width, LongWords::Overflow);
        if (narrower.size() > lines.size()) {
            break;
        }
        lines = std::move(narrower);
    }
    return lines;
}

/// 0 for the first of an alignment's three choices, 0.5 for the middle and 1 for the last.
template <class Alignment>
float share(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

TextLayout place(const std::vector<Line>& lines, float size, const TextFormat& format, const Rect& box) {
    TextLayout layout{
        .Size = size, .Extent = extentOf(lines, format) * size, .LineCount = static_cast<int>(lines.size())};
    // Heights grow upwards, so the text starts from the box's top and each line lowers the
    // baseline. In a box from 0 to 100, one middle line of size 60 has its top at 80 and its
    // baseline at 28.1.
    float baseline = box.Max.y - (box.Size().y - layout.Extent.y) * share(format.Vertical) - Ascent * size;
    for (const Line& line : lines) {
        float pen = box.Min.x + (box.Size().x - line.Width * size) * share(format.Align);
        for (const Cell& cell : line.Cells) {
            if (!cell.IsSpace) {
                // The font is copied, so the layout does not point into the typeface's list.
                layout.Glyphs.push_back({*cell.Source, cell.Glyph.Id, Vec2(pen, baseline) + cell.Glyph.Offset * size});
            }
            pen += cell.Glyph.Advance * size;
        }
        baseline -= format.LineSpacing * size;
    }
    return layout;
}

} // namespace

TextLayout LayOutText(const Typeface& typeface, std::string_view text, const TextFormat& format, const Rect& box) {
    const std::vector<Paragraph> paragraphs = shapeParagraphs(typeface, text);
    const auto wrapAt = [&](float size, LongWords longWords) {
        // Cells are in ems, so the box is too: 480 wide at size 48 holds 10.
        return wrap(paragraphs, format.Wraps ? box.Size().x / size : Unlimited, longWords);
    };
    const auto fits = [&](const std::vector<Line>& lines, float size) {
        // Twice the slack of `takeLine`, so that a line it let through at the limit is not refused
        // here.
        return glm::all(glm::lessThanEqual(extentOf(lines, format), box.Size() / size + 2 * RoundingSlack));
    };

    const float smallest = format.Size * format.MinScale;
    // By default the sizes run 48, 46.08 and so on, and the maximum makes the last try exactly the
    // smallest, 21.6.
    for (float size = format.Size;; size = std::max(size * ShrinkStep, smallest)) {
        if (std::vector<Line> lines = wrapAt(size, LongWords::Overflow); fits(lines, size)) {
            return place(balance(paragraphs, std::move(lines)), size, format, box);
        }
        if (size <= smallest) {
            break;
        }
    }
    const std::vector<Line> lines = wrapAt(smallest, LongWords::Split);
    TextLayout layout = place(lines, smallest, format, box);
    layout.Overflows = !fits(lines, smallest);
    return layout;
}

TextLayout LayOutText(const Typeface& typeface, std::string_view text, TextFormat format) {
    const std::vector<Paragraph> paragraphs = shapeParagraphs(typeface, text);
    // With an empty box the spare width is minus the line's width, so centred text starts half its
    // width left of the origin.
    return place(wrap(paragraphs, Unlimited, LongWords::Overflow), format.Size, format, {});
}

} // namespace Engine
