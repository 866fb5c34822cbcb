/*
 * Assembles the day scene from the station, the level switcher, the home and the overlay screens,
 * then hands them to one controller. The parts refer to each other, so the order of building
 * matters: the switcher needs the station's light, sky and decorations, and the home needs the
 * switcher and the upgrade screen.
 */
#include "content/scenes/day_scene.h"

#include "content/screens/home_screens.h"
#include "content/screens/screens.h"
#include "content/station/station.h"
#include "content/ui/theme.h"
#include "day/day_camera.h"
#include "day/day_controller.h"
#include "day/day_transition.h"
#include "day/home/home_controller.h"
#include "day/home/home_signboard_controller.h"
#include "day/ui_transition.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_builder.h"
#include "services/startup/scene_names.h"

namespace Pellbrook::Content {
namespace {

constexpr Color Night = Color::Hex(0x0C0E24);

// The black sheet starts with an alpha of 0, so it is there from the start but hides nothing until
// the transition raises it.
Ref<Day::UITransition> addFade(Builder root) {
    const UiBuilder screen = OverlayCanvas(root, CanvasOrder::Transition);
    return screen.Add<Day::UITransition>({._blackScreen = screen.Child("Black").Shows(nullptr, Night.WithAlpha(0))});
}

Ref<Day::DayTransition> addLevelSwitcher(Builder root, const StationParts& station) {
    const Ref<Camera> flyer = root.Child("TransitionCamera").Add<Camera>();
    // Off from the start, so that it does not compete with the station's camera before a
    // transition wants it.
    flyer->SetEnabled(false);
    return root.Add<Day::DayTransition>({
        ._transitionCamera = flyer,
        ._uiTransition = addFade(root.Child("Fade")),
        ._levelParent = root.Child("Levels"),
        ._light = station.Light,
        ._decorationSystem = station.Decorations,
        ._sky = station.Sky,
    });
}

Ref<Day::HomeController> addHome(Builder root, Ref<Day::DayCamera> camera, Ref<UIUpgrade> upgrade,
                                 Ref<Day::DayTransition> switcher) {
    // The rig goes off with the home, so that it never draws over a level.
    camera->Object()->SetParent(root);
    // Inactive together with its camera, so the painting view stays out of the picture until it is
    // switched on.
    const Builder painting = root.Child("SignboardPainting").Inactive();
    const auto home = root.Add<Day::HomeController>(
        {._camera = camera, ._ui = HomeScreen(root.Child("HomeScreen")), ._uiUpgrade = upgrade});
    // The home and the signboard controller point at each other. The home is therefore made first,
    // and its field is filled in once the signboard controller exists.
    home->_homeSignboard = painting.Add<Day::HomeSignboardController>({
        ._homeController = home,
        ._dayTransition = switcher,
        ._signboardDayData = DayData::GetDayData("Signboard"),
        ._camera = painting.Child("Camera").Add<Camera>(),
    });
    return home;
}

void describeDayScene(Builder root) {
    const StationParts station = BuildStation(root);
    const Ref<Day::DayTransition> switcher = addLevelSwitcher(root.Child("LevelSwitcher"), station);
    // Made ahead of the controller because the home and the controller share this one screen.
    const Ref<UIUpgrade> upgrade = UpgradeScreen(root.Child("UpgradeScreen"));
    root.Add<Day::DayController>({
        ._homeController = addHome(root.Child("Home"), station.Camera, upgrade, switcher),
        ._decorationSystem = station.Decorations,
        ._dayTransition = switcher,
        ._dayCamera = station.Camera,
        ._uiUpgrade = upgrade,
        ._uiFReward = FreeRewardScreen(root.Child("FreeRewardScreen")),
        ._uiVipCustomer = VipOfferScreen(root.Child("VipOffer")),
    });
}

} // namespace

// Only the template is registered here; the station and screens are built when the scene is
// instantiated.
void RegisterDayScene() {
    RegisterTemplate(std::string("Scenes/") + SceneNames::Day, describeDayScene);
}

} // namespace Pellbrook::Content
