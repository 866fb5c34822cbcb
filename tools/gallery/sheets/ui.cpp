/*
 * Draws five pages of the user interface side by side: buttons, a reward, a dialog, hints and
 * samples of the languages. Each page begins with newPage, which replaces the scene and hands back
 * an overlay to fill, and ends with shoot, which gives the elements time to settle and looks at
 * the page from one fixed orbit. The language of the fonts is shared by all pages, and only the
 * last page changes it.
 */
#include "content/palette.h"
#include "content/ui/hints.h"
#include "content/ui/icons.h"
#include "content/ui/ui_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/text/fonts.h"
#include "engine/text/lettering.h"
#include "gallery/sheets.h"
#include "gallery/studio.h"

namespace Pellbrook::Gallery {

namespace {

using namespace Content;

constexpr float SettlingTime = 0.75f;
const Orbit Outlook{.Target = {0, 1, 0}, .Pitch = 16, .Yaw = -14, .Distance = 9, .FieldOfView = 46};

/// A lawn with the station's name standing on it, and an empty overlay.
UiBuilder newPage(Studio& studio) {
    const Builder root = studio.NewScene();
    studio.AddFloor(Palette::Grass);
    const LetteringStyle raised{.Size = 0.75f, .Depth = 0.15f, .Tint = Palette::Red, .SelfLight = 0.1f};
    root.Child("Name").At({0, 0.28f, 0}).Shows(Share(LetteringMesh(Fonts::Current(), "Pellbrook", raised)));
    return OverlayCanvas(root.Child("Page"));
}

Bitmap shoot(Studio& studio) {
    // The wait covers opening movements such as that of the dialog's panel, which would otherwise
    // be caught halfway.
    studio.Run(SettlingTime);
    return studio.Shoot(Outlook);
}

Bitmap drawButtons(Studio& studio) {
    const UiBuilder page = newPage(studio);
    // Returns the button's builder, so that a caller can go on to change its state, as the
    // disabled and the loading ones below do.
    const auto button = [&page](Vec2 place, Vec2 size, const ButtonLook& look) {
        return GlossyButton(page.Child("Button").Place(place, size), look);
    };
    Pill(page.Child("Day").Place({-368, 862}, {264, 94}), "DAY 12");
    Pill(page.Child("Coins").Place({190, 862}, {290, 94}), "1280", Icons::Get(Icon::Coin));
    button({446, 862}, ButtonSizes::Square, {.Shade = Hues::Blue, .Icon = Icons::Get(Icon::Settings)});

    SpeechBalloon(page.Child("Speech").Place({110, 660}, {740, 180}), "Regular, please!", 40);
    button({-270, 380}, ButtonSizes::Medium, {.Shade = Hues::Orange, .LabelKey = "AD_COLLECT", .ShowsAdBadge = true});
    button({270, 380}, ButtonSizes::Medium,
           {.Shade = Hues::Blue, .LabelKey = "REVIEW_YES", .Icon = Icons::Get(Icon::Star)});
    // This button and the next show the two states in which a button cannot simply be pressed:
    // disabled and loading.
    button({-270, 190}, ButtonSizes::Medium, {.LabelKey = "AD_COLLECT", .Icon = Icons::Get(Icon::Coin)})
        .Get<Button>()
        ->SetInteractable(false);
    LoadingMark(button({270, 190}, ButtonSizes::Medium, {.LabelKey = "AD_COLLECT", .ShowsAdBadge = true}))
        ->SetActive(true);

    button({-340, -380}, ButtonSizes::Small, {.Shade = Hues::Red, .LabelKey = "REVIEW_NO"});
    button({0, -380}, ButtonSizes::Small, {.Shade = Hues::Teal, .LabelKey = "CONSENT_ACCEPT"});
    button({340, -380}, ButtonSizes::Small, {.Shade = Hues::Silver, .LabelKey = "CONSENT_DECLINE"});
    ProgressBar(page.Child("Bar").Place({0, -530}, {700, 44}), 0.62f);

    button({-392, -790}, ButtonSizes::Tile,
           {.Shade = Hues::Orange, .LabelKey = "AD_COLLECT", .Icon = Icons::Get(Icon::Upgrade)});
    button({0, -790}, ButtonSizes::Large, {.LabelKey = "CONSENT_ACCEPT"});
    button({392, -790}, ButtonSizes::Tile,
           {.Shade = Hues::Purple, .LabelKey = "REVIEW_YES", .Icon = Icons::Get(Icon::Signboard)});
    return shoot(studio);
}

Bitmap drawReward(Studio& studio) {
    const UiBuilder page = newPage(studio);
    // The backdrop is added ahead of everything that has to stand out against it.
    BlurredBackdrop(page);
    // Has the same centre as the earned amount below, so the rays spread out from behind the
    // number.
    SunRays(page.Child("Rays").Place({0, 310}, Vec2(1400)));
    Ribbon(page, Anchor::Center, {0, 600}, "DAY 12 DONE!");
    IconAndText(page.Child("Earned").Place({0, 310}, {800, 200}), Icons::Get(Icon::CoinPile), "+240",
                TextStyles::Amount.Sized(132));

    // The button is given no label of its own; two lines are put on its face instead, as wide as
    // the face itself. Their centres are 80 apart and their half heights are 32 and 45, which
    // leaves a gap of 3 between them.
    const UiBuilder face =
        FaceOf(GlossyButton(page.Child("Claim").Place({0, -550}, ButtonSizes::Wide), {.ShowsAdBadge = true}));
    face.Child("Label").Place({0, 46}, {face.Size().x, 64}).Says("CLAIM ×4", LabelStyle(Hues::Green, 51));
    // The texts are fixed samples that agree with each other: 240 earned, times 4, is 960.
    IconAndText(face.Child("Amount").Place({0, -34}, {face.Size().x, 90}), Icons::Get(Icon::Coin), "960",
                TextStyles::Amount.Rimmed(Hues::Green.Rim));
    TextButton(page.Child("Decline").Place({0, -765}, {500, 100}), "REVIEW_NO");
    return shoot(studio);
}

Bitmap drawDialog(Studio& studio) {
    const UiBuilder page = newPage(studio);
    DimmedBackdrop(page);
    const UiBuilder panel = PopsIn(TitledPanel(page.Child("Panel").Place({0, 0}, {900, 1080}), "CONSENT_TITLE"));
    CloseButton(panel);
    panel.Child("Message").Place({0, 300}, {780, 240}).Says(Localize("CONSENT_MESSAGE"), TextStyles::Body);
    // One row for each state of the switch. The rows are 180 apart and 156 high, which leaves a
    // gap of 24.
    for (const bool isOn : {true, false}) {
        const UiBuilder card = Card(panel.Child("Row").Place({0, isOn ? 60 : -120}, {780, 156}));
        card.Child("Icon")
            .Place(Anchor::Left, {86, 0}, Vec2(112))
            .ShowsIcon(Icons::Get(isOn ? Icon::Haptics : Icon::Privacy));
        // The insets keep the name clear of its neighbours: the icon ends 86 + 56 = 142 from the
        // left, and the switch begins 134 + 98 = 232 from the right.
        card.Child("Name").Inset({166, 0, 260, 0}).Says(isOn ? "On" : "Off", TextStyles::Body.Aligned(TextAlign::Left));
        const SwitchParts parts = OnOffSwitch(card.Child("Switch").Place(Anchor::Right, {-134, 0}, {196, 96}));
        // Exactly one of the two parts is enabled, so the switch never shows both states or
        // neither.
        parts.On->SetEnabled(isOn);
        parts.Off->SetEnabled(!isOn);
    }
    panel.Child("Note").Place({0, -256}, {780, 60}).Says("Version 1.0.0", TextStyles::Note);
    GlossyButton(panel.Child("Accept").Place(Anchor::Bottom, {0, 150}, ButtonSizes::Medium),
                 {.LabelKey = "CONSENT_ACCEPT"});
    return shoot(studio);
}

Bitmap drawHints(Studio& studio) {
    const UiBuilder page = newPage(studio);
    // Steps up from the overlay to the scene root, where newPage has put the name. The name then
    // carries the board and is also the goal of the drag hint.
    const ObjectRef name = page->Parent()->Find("Name");
    const UiBuilder board = WorldCanvas(Builder(name).Child("Board").At({0.9f, 1.1f, 0}), {420, 150}, 1.3f);
    SpeechBalloon(board.Child("Speech").Place({0, 0}, board.Size()), "In the world", -60);
    const Hint hints[] = {
        TapHint(page, "AD_TITLE", {-330, 380}),
        HoldHint(page, "", {0, 380}),
        SwipeHint(page, "", {300, 200}, {0, 330}),
        DragHint(page, "", {-440, 160}, {name, {-60, 0}}),
        RubHint(page, "REVIEW_MESSAGE", {-60, -400}, {230, 0}, CaptionPlace::Bottom),
    };
    // All hints are made first and then shown together, so one picture holds the five of them.
    for (const Hint& hint : hints) {
        hint.Controller->Show();
    }
    return shoot(studio);
}

/// Each language takes a picture of its own, since the letter forms are those of the current one.
Bitmap drawLanguages(Studio& studio) {
    // The Japanese and Chinese lines share characters such as 骨 and 直, whose forms differ between
    // these languages, so a wrong choice of font can be seen.
    const std::pair<const char*, const char*> lines[] = {
        {"en", "Fill it up with regular, please!"}, {"ja", "レギュラー満タンで！骨を直す"},
        {"zh-Hans", "请加满普通汽油！骨头直接"},    {"zh-TW", "請加滿普通汽油！骨頭直接"},
        {"de", "Schöne Grüße, einmal volltanken!"}, {"fr", "Le plein, s’il vous plaît, garçon !"},
        {"ko", "휘발유 가득 넣어 주세요!"},         {"ru", "Полный бак, пожалуйста! 95"},
    };
    // Eight lines share the height of one portrait picture, so the finished column is no taller
    // than the other pages.
    const int stripHeight = Studio::Portrait.y / static_cast<int>(std::size(lines));
    std::vector<Bitmap> strips;
    for (const auto& [language, line] : lines) {
        // Has to come before newPage, which already builds the name's mesh from the current fonts.
        Fonts::SetLanguage(language);
        const UiBuilder page = newPage(studio).Shows(nullptr, Palette::Sky);
        // Both samples are anchored to the bottom, because only the lowest part of the page fits
        // into the strip.
        page.Child("Rimmed").Place(Anchor::Bottom, {0, 180}, {1020, 90}).Says(line, TextStyles::Rimmed.Sized(62));
        Pill(page.Child("Plain").Place(Anchor::Bottom, {0, 75}, {900, 84}), line);
        strips.emplace_back(Vec2i(Studio::Portrait.x, stripHeight)).Paste(shoot(studio), {0, 0});
    }
    return Studio::Tile(strips, 1);
}

} // namespace

void DrawUi(Studio& studio) {
    // Braces evaluate their elements from left to right, so the languages are drawn last. The font
    // language stays at the last one set, and a page drawn after them would be affected.
    const std::vector pages{drawButtons(studio), drawReward(studio), drawDialog(studio), drawHints(studio),
                            drawLanguages(studio)};
    studio.Save("ui", Studio::Tile(pages, 5));
}

} // namespace Pellbrook::Gallery
