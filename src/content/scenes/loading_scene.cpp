/*
 * Describes the start-up screen: sky, roadside, logo and a loading wheel, with a title form for
 * when loading is done. `LoadingMain` receives the wheel and the form and drives them. Beside it,
 * three components use the waiting time to prepare the station, the visitors and the clips, so
 * that the day scene has less to do.
 */
#include "content/scenes/loading_scene.h"

#include "content/scenes/clips_ahead.h"
#include "content/scenes/visitors_ahead.h"
#include "content/station/station.h"
#include "content/ui/brand.h"
#include "content/ui/icons.h"
#include "content/ui/ui_kit.h"
#include "engine/runtime/screen.h"
#include "engine/tasks/ready_ahead.h"
#include "services/startup/loading_main.h"
#include "services/startup/scene_names.h"
#include "services/startup/ui_completed_form.h"

namespace Pellbrook::Content {
namespace {

// The same value as the palette's Sky, but written separately, so a change to one does not reach
// the other.
constexpr Color SkyHigh = Color::Hex(0x4FB4F7);
constexpr Color SkyLow = Color::Hex(0xEFFAFF);
// Shared by the logo and the sun rays, which keeps the rays centred behind the logo when it is
// moved.
const Vec2 LogoSpot(0, 400);

void addSky(UiBuilder screen) {
    Wash(screen.Child("Sky"), SkyLow, SkyHigh);
    SunRays(screen.Child("Sunshine").Place(LogoSpot, Vec2(1500)), Colors::White.WithAlpha(0.55f));
    CloudPicture(screen.Child("Cloud").Place(Anchor::TopLeft, {150, -230}, Vec2(340)));
    CloudPicture(screen.Child("Cloud").Place(Anchor::TopRight, {-110, -420}, Vec2(270)));
}

/// Gives the wheel that turns.
UiBuilder addLoadingSign(UiBuilder screen) {
    constexpr float Height = 112;
    screen.Child("Loading")
        .Place(Anchor::Bottom, {95, Height}, {480, 100})
        .Says(Localize("LOADING"), TextStyles::Rimmed.Sized(62).OnOneLine().Aligned(TextAlign::Left));
    return screen.Child("Wheel").Place(Anchor::Bottom, {-240, Height}, Vec2(140)).ShowsIcon(Icons::Get(JobIcon::Wheel));
}

/// The logo in a ring of the jobs that the station offers.
Ref<UICompletedForm> addTitleForm(UiBuilder screen) {
    constexpr std::array Jobs{JobIcon::Nozzle, JobIcon::CarWash, JobIcon::Wheel,  JobIcon::Coffee,  JobIcon::Tanker,
                              JobIcon::Till,   JobIcon::Spanner, JobIcon::Sponge, JobIcon::FuelCan, JobIcon::Gauge};
    const Vec2 ringRadii(420, 700);
    const UiBuilder form = Wash(screen.Child("TitleForm"), Color::Hex(0xFF9F1F), Color::Hex(0xFFE590));
    const UiBuilder picture = FadesIn(form.Child("Picture"));
    SunRays(picture.Child("Sunshine").Place({0, 0}, Vec2(2000)), Colors::White.WithAlpha(0.7f));
    for (std::size_t index = 0; index < Jobs.size(); ++index) {
        // Ten jobs stand 36 degrees apart. Sine goes to x and cosine to y, so the first is at the
        // top, (0, 700), the second at about (247, 566), and the sixth at the bottom, (0, -700).
        // The radii differ, which makes the ring a tall oval.
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(index) / Jobs.size();
        const Vec2 spot = ringRadii * Vec2(std::sin(angle), std::cos(angle));
        picture.Child("Job").Place(spot, Vec2(190)).ShowsIcon(Icons::Get(Jobs[index]));
    }
    Logo(picture.Child("Logo").Place({0, 190}, LogoSize)).Scaled(0.85f);
    return form.Add<UICompletedForm>({._completedForm = form});
}

void describeLoadingScene(Builder root) {
    const UiBuilder screen = OverlayCanvas(root, CanvasOrder::Transition);
    addSky(screen);
    // Eight units wider than the screen and four lower than its edge, so that no gap shows at the
    // sides or the bottom.
    RoadsidePicture(
        screen.Child("Roadside").Pivot(Anchor::Bottom).Place(Anchor::Bottom, {0, -4}, Vec2(Screen::Width + 8)));
    PopsIn(Logo(screen.Child("Logo").Place(LogoSpot, LogoSize)));
    const UiBuilder wheel = addLoadingSign(screen);
    root.Add<LoadingMain>({._loadingImage = wheel, ._uiCompletedForm = addTitleForm(screen)});
    // The screen shows for a second at least: long enough to build the station that the day scene shows next.
    root.Add<ReadyAhead>({._work = ReadyStation});
    root.Add<ReadiesVisitorsAhead>();
    root.Add<BakesClipsAhead>();
}

} // namespace

void RegisterLoadingScene() {
    RegisterTemplate(std::string("Scenes/") + SceneNames::StartUp, describeLoadingScene);
}

} // namespace Pellbrook::Content
