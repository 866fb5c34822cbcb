/*
 * Lays out the game's icons, job icons, emojis and emotes on one screen, in a grid filled row by
 * row, and saves a single picture.
 */
#include "content/ui/icons.h"

#include "content/palette.h"
#include "core/game.h"
#include "engine/ui/ui_builder.h"
#include "gallery/sheets.h"
#include "gallery/studio.h"

namespace Pellbrook::Gallery {
namespace {

using namespace Content;

template <class Enum>
void addAll(std::vector<SpritePtr>& sprites, SpritePtr (*spriteOf)(Enum)) {
    for (const Enum value : EnumValues<Enum>()) {
        // Values without a sprite are skipped, so they leave no gap in the grid.
        if (const SpritePtr sprite = spriteOf(value)) {
            sprites.push_back(sprite);
        }
    }
}

} // namespace

void DrawIcons(Studio& studio) {
    constexpr int Columns = 7;
    constexpr float Pitch = 148;
    std::vector<SpritePtr> sprites;
    // Icons::Get serves two enums, so the enum is named here to choose between them.
    addAll<Icon>(sprites, Icons::Get);
    addAll<JobIcon>(sprites, Icons::Get);
    addAll(sprites, Icons::Emoji);
    addAll(sprites, Icons::Emote);

    const UiBuilder screen = OverlayCanvas(studio.NewScene().Child("Icons")).Shows(nullptr, Palette::WallSky);
    for (int index = 0; index < std::ssize(sprites); ++index) {
        // Rows go down, hence the minus: index 9 is column 2, row 1, which puts it at (96 + 296,
        // -100 - 148) = (392, -248).
        const Vec2 cell(index % Columns, -(index / Columns));
        screen.Child("Icon").Place(Anchor::TopLeft, Vec2(96, -100) + cell * Pitch, Vec2(132)).ShowsIcon(sprites[index]);
    }
    studio.Save("icons", studio.Shoot());
}

} // namespace Pellbrook::Gallery
