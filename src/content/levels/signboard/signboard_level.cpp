/*
 * Registers the signboard level and builds it: a canvas laid on the sign, which a TouchDrawer
 * paints with a red brush, a rubbing hint, and two buttons to retry or finish. The board's object
 * is made first, since the drawing surface hangs from it and the hint is given it, and the
 * controller then receives the camera, the drawer, the buttons and the emotion.
 */
#include "content/levels/level_kit.h"
#include "content/ui/feedback.h"
#include "content/ui/hints.h"
#include "content/ui/icons.h"
#include "content/ui/ui_kit.h"
#include "shop/signboard/signboard_game_controller.h"
#include "shop/signboard/signboard_ui.h"
#include "shop/signboard/touch_drawer.h"

namespace Pellbrook::Content {
namespace {

using namespace Signboard;

/// In front of the painting that the sign shows already.
constexpr float BoardClearance = 0.02f;
constexpr Brush RedPaint{.Width = 20, .Height = 20, .Color = Palette::Red};
const Vec2 ButtonSize{430, 170};
constexpr float ButtonHeight = 120;
constexpr float ButtonSpread = 240;

Ref<TouchDrawer> addBoard(Builder board) {
    const Vec2 texels = Layout::BoardTexels;
    const Builder front = board.Child("Front").At({0, 0, -BoardClearance});
    const UiBuilder canvas = FadesIn(WorldCanvas(front, texels, Layout::BoardSize.x).Child("Primer"));
    // Pivot and anchor share the lower left corner and the surface is BoardTexels large, so a
    // local point on it counts texels from that corner, starting at (0, 0).
    const UiBuilder surface =
        canvas.Child("Surface").Pivot(Anchor::BottomLeft).Place(Anchor::BottomLeft, {0, 0}, texels);
    const Ref<RawImage> image = surface.Add<RawImage>();
    image->SetTint(Palette::Cream);
    return surface.Add<TouchDrawer>({._image = image, ._brush = RedPaint});
}

Ref<UI> addButtons(Builder ui, Builder board) {
    ShowsByItself(RubHint(ui, "HINT_SIGNBOARD", board));
    const UiBuilder frame = SafeFrame(OverlayCanvas(ui.Child("Buttons"), CanvasOrder::Level));
    const auto button = [&](const std::string& name, float x, const ButtonLook& look) {
        // The pop-in acts on this outer object and Finish's pulse on the button inside it, so the
        // two effects have an object each. The buttons stand 480 apart and are 430 wide, which
        // leaves a gap of 50.
        const UiBuilder place =
            PopsIn(frame.Child(name + "Place").Place(Anchor::Bottom, {x, ButtonHeight}, ButtonSize));
        return GlossyButton(place.Child(name), look);
    };
    const UiBuilder retry =
        button("Retry", -ButtonSpread,
               {.Shade = Hues::Orange, .LabelKey = "SIGNBOARD_RETRY", .Icon = Icons::Get(Icon::Retry)});
    const UiBuilder finish =
        button("Finish", ButtonSpread, {.LabelKey = "SIGNBOARD_FINISH", .Icon = Icons::Get(Icon::Check)});
    return ui.Add<UI>({._retryButton = retry, ._finishButton = Pulses(finish, 0.03f)});
}

void describe(Builder root) {
    const Builder board =
        root.Child("Board").At(Layout::Sign.ToWorld(Layout::BoardCenter)).Turned({0, Layout::BoardViewYaw, 0});
    const Ref<Emotion> emotion = EmoteOverlay(root);
    emotion->SetPosition({0, 600, 0});
    root.Add<SignboardGameController>({
        ._mainCamera = LevelCamera(root, Layout::SignboardView),
        ._touchDrawer = addBoard(board),
        ._ui = addButtons(root.Child("Ui"), board),
        ._emotion = emotion,
    });
}

} // namespace

void AddSignboardLevel() {
    LevelCatalogue::Add<SignboardGameController, Pellbrook::SignboardData>("Signboard", describe);
}

} // namespace Pellbrook::Content
