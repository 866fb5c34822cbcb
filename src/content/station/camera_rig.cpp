#include "content/station/layout.h"
#include "content/station/station_pieces.h"
#include "engine/camera/camera_brain.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace Pellbrook::Content::Station {
namespace {

constexpr float BlendSeconds = 1;

/// About the width of ground that the upgrade view shows, so that the ground stays under the finger.
constexpr float DragMetresPerScreen = 20;

/// `origin` is where the parent stands in the world.
Builder addShot(Builder parent, std::string name, const Layout::View& view, Vec3 origin = Vec3(0)) {
    return parent.Child(std::move(name))
        .At(view.Position() - origin)
        .Turned(view.Euler())
        .With<VirtualCamera>({._fieldOfView = view.FieldOfView, ._focusDistance = view.Distance});
}

/// It lies below the ground, out of reach of the levels' bodies and of the rays that feel for their props.
Ref<BoxCollider> addDragRange(Builder rig) {
    constexpr float Depth = 50;
    const Rect& range = Layout::UpgradeRange;
    return rig.Child("DragRange")
        .Add<BoxCollider>({
            ._center = {range.Center().x, -Depth, range.Center().y},
            ._size = {range.Size().x, 1, range.Size().y},
            ._isTrigger = true,
        });
}

} // namespace

Ref<Day::DayCamera> BuildCameraRig(Builder root) {
    const Builder rig = root.Child("DayCamera");
    const Layout::View& home = Layout::HomeView;
    const Builder camera = rig.Child("Camera").At(home.Position()).Turned(home.Euler());
    const Vec3 pivot = Layout::UpgradeView.Target;
    const Builder followTarget = rig.Child("Pivot").At(pivot).Child("FollowTarget");
    return rig.Add<Day::DayCamera>({
        ._camera = camera.Add<Camera>({._fieldOfView = home.FieldOfView, ._focusDistance = home.Distance}),
        ._followTarget = followTarget,
        ._boxRangeCollider = addDragRange(rig),
        ._brain = camera.Add<CameraBrain>({._defaultBlend = {.Seconds = BlendSeconds}}),
        ._vcamHome = addShot(rig, "Home", home),
        ._vcamHomeForCustomer = addShot(rig, "HomeForCustomer", Layout::HomeViewForCustomer).Inactive(),
        ._vcamUpgrade = addShot(followTarget, "Upgrade", Layout::UpgradeView, pivot).Inactive(),
        ._vcamVisitor = addShot(rig, "Visitor", Layout::VisitorView).Inactive(),
        ._vcamSignboard = addShot(rig, "Signboard", Layout::SignboardView).Inactive(),
        .Sensitivity = DragMetresPerScreen,
    });
}

} // namespace Pellbrook::Content::Station
