/*
 * Builds the till's set: counter, tray, register with its screen, and the cameras. `AddTillStand`
 * places everything under one turned root, in whose space the places below are given, and returns
 * the handles that a level needs to fill in and move the parts. Meshes come from small cached
 * functions, which `ReadyTillStand` can call ahead of time with the same keys. `RingUp` animates
 * the register afterwards and relies on how its objects are nested.
 */
#include "content/levels/cash/till_stand.h"

#include "content/effects/effects.h"
#include "content/levels/cash/till_cabinet.h"
#include "content/models/cash/till.h"
#include "content/ui/plate_sprites.h"
#include "engine/mesh/kit.h"
#include "engine/render/material.h"
#include "engine/tween/tween.h"

namespace Pellbrook::Content {
namespace {

/// The way that the player looks, over the counter at the driver.
constexpr float ViewYaw = 84;
/// Outside the other pump levels' pictures, in which it would be seen to come and go.
const Layout::Spot Stand{{-3.85f, 0, -0.38f}, ViewYaw + 180};

/// Pockets and tray lie within the reach of a dragged bill's search.
const View TillView{Stand.ToWorld({0, 1.34f, -0.45f}), 26, ViewYaw, 2.45f, 58};
// Serves both as the camera's starting view and as the shot that is live at first, so the picture
// does not jump when the shot takes over.
const View CustomerView{Stand.ToWorld({0, 1.3f, -3.35f}), 10, ViewYaw, 6.2f, 42};
/// Shadows must reach the car.
constexpr float TillFocusDistance = 5;

const Vec3 TrayPlace{0.31f, TillCabinet::TopHeight, -0.3f};
// The prepaid level's `BillTouchSize` has the same width and depth, so that a touch anywhere on
// the tray counts; change the two together.
const Vec2 TraySize{0.46f, 0.44f};
const Vec3 RegisterPlace{-0.3f, TillCabinet::TopHeight, -0.33f};
constexpr float RegisterScale = 1.3f;
constexpr float RegisterYaw = 8;
constexpr float Detail = 1.5f;

// A thousand canvas units to the metre, before the register's own scale: a text box 310 units wide
// measures 0.31 m, and 0.31 * 1.3 = 0.403 m in the world.
const Vec2 ScreenUnits = Cash::RegisterScreenSize * 1000.0f;
constexpr TextStyle TitleStyle = TextStyles::Body.Sized(52).Colored(Color::Hex(0xD5DDFF)).OnOneLine();
constexpr TextStyle AmountStyle = TextStyles::Body.Sized(128).Colored(Color::Hex(0x9DFFB8)).OnOneLine();

// Counter and tray become one mesh, so the tray cannot move by itself; `TillStand::Tray` is only a
// point on its floor to which things are attached.
Model fixtures() {
    Model model = TillCabinet::Body();
    model.Add(Cash::Tray(TraySize)).At(TrayPlace);
    return model;
}

// Follows the same `TraySize` as the tray and is placed at the same `TrayPlace`, so the rim still
// fits when either changes.
Model trayGlow() {
    Model rim;
    rim.Add(Hoop(Flat(RoundedRectangle(TraySize, 0.05f), 0.014f), 0.019f)).Painted(UiColors::Gold).Glowing(0.9f);
    return rim;
}

MeshPtr fixturesMesh() {
    return CachedMesh("TillStand/Fixtures", [] { return fixtures().Build(Detail); });
}

MeshPtr shadowMesh() {
    return CachedMesh("TillStand/Shadow", [] { return TillCabinet::Shadow().Build(); });
}

MeshPtr registerMesh() {
    return CachedMesh("TillStand/Register", [] { return Cash::CashRegister().Build(Detail); });
}

MeshPtr glowMesh() {
    return CachedMesh("TillStand/Glow", [] { return trayGlow().Build(); });
}

} // namespace

TillStand AddTillStand(Builder level) {
    const Builder root = level.Child("TillStand").At(Stand.Position).Turned({0, Stand.Yaw, 0});
    root.Shows(fixturesMesh());
    root.Child("Shadow").Shows(shadowMesh(), Materials::ContactShadow());

    // Two nested objects: the outer one carries place, turn and the scale of 1.3, and the inner
    // one keeps a scale of 1. `RingUp` sets the inner scale outright and returns it to 1, which
    // would shrink the register if both were one object.
    const Builder cashRegister = root.Child("RegisterPlace")
                                     .At(RegisterPlace)
                                     .Turned({0, RegisterYaw, 0})
                                     .Scaled(RegisterScale)
                                     .Child("Register")
                                     .Shows(registerMesh());
    const Builder glass =
        cashRegister.Child("Screen").At(Cash::RegisterScreenCenter).Turned(Cash::RegisterScreenAngles);
    const UiBuilder screen = WorldCanvas(glass, ScreenUnits, Cash::RegisterScreenSize.x);

    const Ref<Camera> camera = LevelCamera(level, CustomerView);
    camera->Object()->Add<CameraBrain>();
    const Ref<VirtualCamera> tillShot = LevelShot(level, "TillShot", TillView);
    tillShot->_focusDistance = TillFocusDistance;

    // The drawer starts in its open place, and title and amount start empty; it is up to the level
    // to shut the one and fill in the others.
    return {
        .Root = root,
        .Drawer = root.Child("Drawer").At(TillCabinet::DrawerOpen),
        .Tray = root.Child("Tray").At(TrayPlace + Axis::Up * Cash::TrayFloor),
        .TrayGlow = root.Child("TrayGlow").At(TrayPlace).Shows(glowMesh()).Inactive(),
        .CashRegister = cashRegister,
        .Screen = screen.Child("Background").Shows(Sprites::Rounded(22), TillColors::Screen),
        .Title = screen.Child("Title").Place({0, 66}, {310, 70}).Says("", TitleStyle),
        .Amount = screen.Child("Amount").Place({0, -26}, {310, 170}).Says("", AmountStyle),
        .Twinkle = Effects::Sparkle(root.Child("Twinkle"), {.Scale = 0.3f}),
        .MainCamera = camera,
        .CustomerShot = LevelShot(level, "CustomerShot", CustomerView, ShotIs::Live),
        .TillShot = tillShot,
    };
}

// Must name the same mesh functions as `AddTillStand`; one left out here would be modelled only
// when the scene is built.
void ReadyTillStand() {
    fixturesMesh();
    shadowMesh();
    registerMesh();
    glowMesh();
}

void RingUp(Ref<ParticleSystem> twinkle, ObjectRef cashRegister, Vec3 point) {
    constexpr float TwinkleLift = 0.06f;
    constexpr float HopSeconds = 0.45f;
    const Vec3 stretched{0.96f, 1.14f, 0.96f};

    twinkle->Object()->SetPosition(point + Axis::Up * TwinkleLift);
    twinkle->Restart();
    // Bills can land faster than a hop lasts. Ending the running tween first keeps two of them
    // from setting the scale at once, and starting from a fixed stretch keeps quick hops from
    // adding up.
    Tween::KillAll(cashRegister);
    cashRegister->SetLocalScale(stretched);
    // The target 1 is the local scale of the inner register object, which leaves the 1.3 of its
    // parent untouched.
    Tween::Scale(cashRegister, 1, HopSeconds).Eased(Ease::OutElastic);
}

} // namespace Pellbrook::Content
