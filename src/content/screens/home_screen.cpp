/*
 * Lays out the home screen in a safe frame: coins and settings at the top, the start button and
 * two tiles at the bottom. The finished buttons, the day text and the settings screen are handed
 * to `UIDay`. The three groups slide in and out by name, so names given to the frame's children
 * and to the animator must agree.
 */
#include "content/screens/home_screens.h"
#include "content/screens/home_widgets.h"
#include "content/screens/screens.h"
#include "content/ui/icons.h"
#include "content/ui/ui_kit.h"
#include "day/home/ui_day.h"
#include "engine/runtime/screen.h"

namespace Pellbrook::Content {
namespace {

constexpr float EdgeMargin = 38;
constexpr float ButtonRowHeight = 168;

UiBuilder addTile(UiBuilder slot, std::string name, float x, const ButtonLook& look) {
    return GlossyButton(slot.Child(std::move(name)).Place(Anchor::Bottom, {x, ButtonRowHeight}, ButtonSizes::Tile),
                        look);
}

} // namespace

Ref<Day::UIDay> HomeScreen(Builder root) {
    const UiBuilder screen = OverlayCanvas(root, CanvasOrder::Hud);
    const UiBuilder frame = SafeFrame(screen);

    const UiBuilder top = frame.Child("TopBar");
    // Keeps the counter clear of the settings button: one margin outside the button, the button's
    // width, and one margin between them.
    CoinCounter(top, ButtonSizes::Square.x + 2 * EdgeMargin);
    const UiBuilder settings =
        top.Child("Settings")
            .Place(Anchor::TopRight, {-EdgeMargin - ButtonSizes::Square.x / 2, -TopBarDepth - 4}, ButtonSizes::Square);
    GlossyButton(settings, {.Shade = Hues::Blue, .Icon = Icons::Get(Icon::Settings)});

    const UiBuilder tiles = frame.Child("Tiles");
    // Measured from the middle to a tile's centre. On a screen 1080 wide, a tile 200 wide would
    // sit at 398, its outer edge 42 from the side.
    const float tileX = (Screen::Width - ButtonSizes::Tile.x) / 2 - EdgeMargin - 4;
    // The slot is what slides, and the button in it is what pulses, so neither animation disturbs
    // the other.
    const UiBuilder start =
        frame.Child("StartSlot").Child("Start").Place(Anchor::Bottom, {0, ButtonRowHeight - 2}, ButtonSizes::Large);
    Pulses(GlossyButton(start, {.LabelKey = "HOME_START"}), 0.035f);
    // Empty here; `UIDay` receives it as its day text. As a child of the button, it moves along
    // with it.
    const UiBuilder day =
        start.Child("Day")
            .Place(Anchor::Top, {0, 8}, {400, 70})
            .Says("", TextStyles::Rimmed.Sized(54).Colored(UiColors::Gold).Rimmed(Hues::Green.Rim).OnOneLine());

    return screen.Add<Day::UIDay>({
        ._startButton = start,
        ._upgradeButton =
            addTile(tiles, "Upgrade", -tileX,
                    {.Shade = Hues::Orange, .LabelKey = "HOME_UPGRADE", .Icon = Icons::Get(Icon::Upgrade)}),
        ._signboardButton =
            addTile(tiles, "Signboard", tileX,
                    {.Shade = Hues::Purple, .LabelKey = "HOME_SIGNBOARD", .Icon = Icons::Get(Icon::Signboard)}),
        ._settingButton = settings,
        ._animator = SlidesInAndOut(screen, {{"TopBar", 400}, {"StartSlot", -480}, {"Tiles", -480, 0.08f}}),
        ._settingUi = SettingsScreen(root.Child("Setting")),
        ._dayText = day,
    });
}

} // namespace Pellbrook::Content
