/*
 * Builds the settings overlay: a panel of option rows, a block of social buttons, and an about
 * window that covers it all. SettingsScreen makes the rows without caring for their heights on the
 * panel; FitsRows stacks the visible ones and sizes the panel when it is enabled. The buttons, the
 * switch, the tap areas and the privacy row then go to a UISetting on the given object, which is
 * what the caller gets back.
 */
#include "content/screens/screens.h"
#include "content/screens/widgets.h"
#include "content/ui/icons.h"
#include "day/screens/ui_setting.h"
#include "day/screens/ui_toggle.h"
#include "engine/base/text_format.h"
#include "services/device/native_utils.h"

namespace Pellbrook::Content {
namespace {

constexpr float PanelWidth = 900;
constexpr float RowWidth = 800;
constexpr float RowHeight = 150;
constexpr float RowGap = 24;
constexpr float TopMargin = 120;
constexpr float BottomMargin = 44;
// Measured from the row's right edge to the control's middle. The open button, 230 wide, keeps 31
// clear of the edge, and the switch, 196 wide, keeps 48.
const Vec2 RowControlPlace{-146, 0};

struct FitsRowsFields {
    std::vector<Ref<RectTransform>> _rows;
};

/// Stacks those of its rows that are shown, and makes its panel just tall enough for them.
class FitsRows : public Authored<FitsRowsFields> {
    // The stacking happens here and nowhere else, so a row that is shown or hidden while the panel
    // stays enabled leaves a hole or an overlap until the next time. Change the rows first, then
    // enable the panel.
    void OnEnable() override {
        float height = TopMargin;
        for (const Ref<RectTransform>& row : _rows) {
            // A hidden row is skipped together with its gap, so the rows below it close up.
            if (row->Object()->IsActive()) {
                // Positions run down from the panel's top, and half the height turns the row's top
                // edge into its middle: the first row, 150 high, goes to -120 - 75 = -195, and the
                // next to -369.
                row->SetAnchoredPosition({0, -height - row->Size().y / 2});
                height += row->Size().y + RowGap;
            }
        }
        // The last row has added a gap too, so the space under it is 24 + 44 = 68. Four options
        // and the social block make 120 + 4 * 174 + 384 + 44 = 1244; with one option hidden it is
        // 1070.
        Object()->Get<RectTransform>()->SetSizeDelta({PanelWidth, height + BottomMargin});
    }
};

// The zero offset is a placeholder, since FitsRows sets the real one. Only the size given here
// counts, and the stacking reads it back.
UiBuilder addRow(UiBuilder panel, std::string name, float height) {
    return panel.Child(std::move(name)).Place(Anchor::Top, {0, 0}, {RowWidth, height});
}

/// A row with a picture and a label, and room for a control on the right.
UiBuilder addOption(UiBuilder panel, std::string name, Icon icon, const std::string& labelKey) {
    const UiBuilder row = Card(addRow(panel, std::move(name), RowHeight));
    row.Child("Icon").Place(Anchor::Left, {84, 0}, Vec2(108)).ShowsIcon(Icons::Get(icon));
    // The left inset clears the icon, whose edge is at 84 + 54 = 138, and the right one clears the
    // widest control, which reaches 146 + 115 = 261 into the row.
    row.Child("Label").Inset({162, 12, 280, 8}).Says(Localize(labelKey), TextStyles::Body.Aligned(TextAlign::Left));
    return row;
}

Ref<Button> addOpenButton(UiBuilder row, std::string name) {
    const UiBuilder button = row.Child(std::move(name)).Place(Anchor::Right, RowControlPlace, {230, 104});
    return GlossyButton(button, {.Shade = Hues::Blue, .LabelKey = "SETTINGS_OPEN"});
}

Ref<UIToggle> addToggle(UiBuilder row) {
    const SwitchParts parts = OnOffSwitch(row.Child("HapticSwitch").Place(Anchor::Right, RowControlPlace, {196, 96}));
    // The toggle component sits on the row, while the tap goes to the switch's own control; the on
    // and off images are handed over for the component to show.
    return row.Add<UIToggle>({._button = parts.Control, ._imageOn = parts.On, ._imageOff = parts.Off});
}

/// One of two by two buttons.
Ref<Button> addSocialButton(UiBuilder row, std::string name, Vec2 cell, const Hue& hue, const std::string& labelKey) {
    // The cell holds -1 or 1 on each axis, with 1 for right and for up. Cell {-1, 1} lands at
    // {-204, -160} and {1, -1} at {204, -300}, which leaves 32 between the columns and 28 between
    // the rows.
    const UiBuilder button =
        row.Child(std::move(name)).Place(Anchor::Top, Vec2(0, -230) + cell * Vec2(204, 70), {376, 112});
    return GlossyButton(button, {.Shade = hue, .LabelKey = labelKey});
}

/// Covers the screen, so that a tap anywhere closes it.
UiBuilder addAboutWindow(UiBuilder screen) {
    // The trigger is on the cover rather than on the window, as the cover spans the whole screen.
    const UiBuilder cover = screen.Child("AboutWindow").With<PointerTrigger>();
    BlurredBackdrop(cover);
    const UiBuilder window = PopsIn(cover.Child("Window").Place({0, 0}, {820, 960}));
    TitledPanel(window, "SETTINGS_ABOUT", Hues::Teal);
    SunRays(window.Child("Rays").Place({0, 200}, Vec2(430)), Hues::Orange.Top);
    Sways(window.Child("Logo").Place({0, 215}, Vec2(240)).ShowsIcon(Icons::Get(Icon::Drop)), 4);
    window.Child("Name").Place({0, 24}, {700, 130}).Says(Localize("ABOUT_NAME"), LabelStyle(Hues::Red, 104));
    window.Child("Version")
        .Place({0, -76}, {700, 60})
        .Says(FormatText(Localize("ABOUT_VERSION"), NativeUtils::GetVersion()), TextStyles::Note);
    Card(window.Child("Thanks").Place({0, -230}, {720, 190}))
        .Child("Text")
        .Inset(Insets::Symmetric(36, 16))
        .Says(Localize("ABOUT_THANKS"), TextStyles::Body.Sized(46));
    window.Child("Hint").Place({0, -392}, {700, 60}).Says(Localize("ABOUT_CLOSE"), TextStyles::Note);
    return cover;
}

} // namespace

Ref<UISetting> SettingsScreen(Builder object) {
    const UiBuilder screen = OverlayCanvas(object, CanvasOrder::Dialog);
    const UiBuilder backdrop = BlurredBackdrop(screen).With<PointerTrigger>();
    // The square size is provisional: FitsRows keeps the width and replaces the height.
    const UiBuilder panel =
        PopsIn(TitledPanel(screen.Child("Panel").Place({0, 0}, Vec2(PanelWidth)), "SETTINGS_TITLE"));

    const UiBuilder haptics = addOption(panel, "Haptics", Icon::Haptics, "SETTINGS_HAPTICS");
    const UiBuilder privacy = addOption(panel, "Privacy", Icon::Privacy, "SETTINGS_PRIVACY");
    const UiBuilder about = addOption(panel, "About", Icon::Info, "SETTINGS_ABOUT");
    const UiBuilder website = addOption(panel, "Website", Icon::Document, "SETTINGS_WEBSITE");
    const UiBuilder social = addRow(panel, "Social", 360);
    social.Child("Label")
        .Place(Anchor::Top, {0, -46}, {RowWidth, 70})
        .Says(Localize("SETTINGS_FOLLOW"), TextStyles::Note.Sized(44));
    // The order of this list is the order from top to bottom. A new row has to be added here too,
    // or it stays at the panel's top edge.
    panel.Add<FitsRows>({._rows = {haptics, privacy, about, website, social}});

    const UiBuilder closeButton = CloseButton(panel);
    // Made last and on the screen, not in the panel, so that it is drawn over the panel and its
    // close button.
    const UiBuilder aboutWindow = addAboutWindow(screen);
    // The about window is passed twice, once as the object to show and hide and once as the
    // trigger that takes the tap.
    return object.Add<UISetting>({
        ._hapticToggle = addToggle(haptics),
        ._privacy = privacy,
        ._privacyButton = addOpenButton(privacy, "OpenPrivacy"),
        ._twitterButton = addSocialButton(social, "Twitter", {-1, 1}, Hues::Teal, "SETTINGS_TWITTER"),
        ._instagramButton = addSocialButton(social, "Instagram", {1, 1}, Hues::Purple, "SETTINGS_INSTAGRAM"),
        ._facebookButton = addSocialButton(social, "Facebook", {-1, -1}, Hues::Blue, "SETTINGS_FACEBOOK"),
        ._youtubeButton = addSocialButton(social, "Youtube", {1, -1}, Hues::Red, "SETTINGS_YOUTUBE"),
        ._vexleyButton = addOpenButton(website, "OpenWebsite"),
        ._tapTrigger = backdrop,
        ._closeButton = closeButton,
        ._aboutWindow = aboutWindow,
        ._aboutButton = addOpenButton(about, "OpenAbout"),
        ._aboutWindowTrigger = aboutWindow,
    });
}

} // namespace Pellbrook::Content
