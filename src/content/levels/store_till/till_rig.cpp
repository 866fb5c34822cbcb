/*
 * Builds the shop's till and wires its parts to one PosSystem: the register with its display, the
 * mat for the change, a drawer with a pocket for each kind of bill, and the points where bills are
 * laid. AddTill makes the display and the change counter first, because the pockets keep
 * references to both. The bills come from templates held by the MoneyCreater. AddTillGames then
 * builds the payment and change games on the finished Till, and ConnectTill gives all three the
 * camera holder.
 */
#include "content/levels/store_till/till_rig.h"

#include "content/effects/effects.h"
#include "content/levels/store_till/change_fan.h"
#include "content/levels/store_till/till_ring_up.h"
#include "content/models/cash/till.h"
#include "content/ui/bill_drag_hint.h"
#include "content/ui/plate_sprites.h"
#include "content/ui/theme.h"
#include "core/localization/localization_manager.h"
#include "engine/mesh/kit.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_builder.h"
#include "shop/store/cvs_cam.h"
#include "shop/store/pos/change_area.h"
#include "shop/store/pos/change_conuter.h"
#include "shop/store/pos/money.h"
#include "shop/store/pos/money_creater.h"
#include "shop/store/pos/money_mover.h"
#include "shop/store/pos/pos_display.h"
#include "shop/store/pos/pos_pocket.h"
#include "shop/store/pos/pos_system.h"
#include "shop/store/pos/target_seacher.h"
#include "shop/store/pos/till_games.h"

namespace Pellbrook::Content::StoreTill {
namespace {

using ConvenienceStore::CustomerActor;
using ConvenienceStore::CVSCam;
using ConvenienceStore::MoneyDragTutorial;
using namespace ConvenienceStore::Pos;

/// The bills' parents are scaled so that a dragged bill rides this many metres above them.
constexpr float CarryHeight = 0.12f;
// The mover lifts by DragHeight in its parent's units, so the parent's scale sets the real height:
// a DragHeight of 1.2 gives a scale of 0.1, and 1.2 * 0.1 = 0.12 m.
constexpr float BillParentScale = CarryHeight / MoneyMover::DragHeight;
/// A bill lies turned a quarter in its parent; its parents are turned back, so that it lies along the pockets.
const Vec3 AgainstBillTurn{0, -90, 0};

const Vec3 DrawerPlace{0, 0, 0.12f};
// In the till's frame +Z points to the cashier and -X is screen right, so the register stands
// behind the drawer and to its right.
const Vec3 RegisterPlace{-0.3f, 0, -0.42f};
constexpr float RegisterScale = 1.2f;
/// Where the customer holds the bills out, over the far edge of the counter.
const Vec3 HandOutPlace{0.3f, 0.32f, -0.72f};

/// A pocket's whole column takes a touch, and is what a dragged bill finds beneath it.
const Vec3 PocketTouchCenter{0, -0.01f, 0.06f};
// A centimetre narrower than the spacing, so that neighbouring boxes never overlap and a bill
// finds one pocket at a time.
const Vec3 PocketTouchSize{Cash::PocketSpacing - 0.01f, 0.04f, 0.44f};
/// The rubber mat on which money changes hands.
const Vec2 MatSize{0.44f, 0.3f};
constexpr float MatThickness = 0.006f;
/// Its top lies in the mat: above the counter, which a dragged bill must not find first, and below the customer's
/// stacked bills, which must take the touch.
const Vec3 MatTouchSize{0.5f, 0.03f, 0.36f};
// With the size above, the box runs from 26 mm below the counter top to 4 mm above it, 2 mm short
// of the mat's top. A change to MatThickness needs these numbers worked out again.
const Vec3 MatTouchCenter{0, -0.011f, 0};

/// The cashier stands on a rubber mat behind the counter, which the view of the open drawer looks down onto.
constexpr float FloorBelowTop = 0.68f;
const Vec2 StandingMatSize{1.3f, 0.9f};
const Vec3 StandingMatPlace{0, -FloorBelowTop, 0.85f};
constexpr int StandingMatRidges = 7;

/// The whole drawer fits across a portrait screen, with the mat and the register behind it.
const View RegisterView{{0, 0, -0.02f}, 56, 180, 2.1f, 50};

constexpr Color PayScreen = Color::Hex(0x27305A);
constexpr Color ChangeScreen = Color::Hex(0x1E9A48);
const Vec2 ScreenUnits = Cash::RegisterScreenSize * 1000.0f;
constexpr TextStyle LabelStyle = TextStyles::Body.Sized(48).Colored(Color::Hex(0xD5FFE0)).OnOneLine();
constexpr TextStyle AmountStyle = TextStyles::Body.Sized(128).Colored(Color::Hex(0x9DFFB8)).OnOneLine();
constexpr TextStyle MatStyle = TextStyles::Rimmed.Sized(64).OnOneLine();

// The lambda may run after this function has returned, whenever a bill is made, so it captures the
// kind and the index by value.
ObjectTemplate billTemplate(MoneyKind kind) {
    const int index = static_cast<int>(kind);
    return ObjectTemplate("Bill" + EnumName(kind), [kind, index](Builder root) {
        // In the bill's own units, ten times its size in metres under a parent scaled down by ten.
        const Vec3 size = Vec3(Cash::BillSize.x, 0.01f, Cash::BillSize.y) / BillParentScale;
        // The scale undoes that of the bill's parent, so that the mesh shows at its size in
        // metres. ChangeFan looks this child up by the name "Face" and skips a bill without one,
        // so a new name would stop the fanning without an error.
        root.Child("Face").Scaled(1 / BillParentScale).Shows(Cash::BillMesh(index));
        // The box sits on the root and not on the face: when ChangeFan slides the face sideways,
        // the touch area stays where the till laid the bill. The mover and the seacher share this
        // one box.
        const auto collider = root.Add<BoxCollider>({._size = size});
        root.Add<Money>({
            ._self = root,
            ._kind = kind,
            ._moneyMover = root.Add<MoneyMover>({._boxCollider = collider}),
            ._targetSeacher = root.Add<TargetSeacher>({._boxCollider = collider}),
        });
    });
}

Ref<MoneyCreater> addMoneyCreater(Builder at) {
    MoneyCreaterFields fields;
    // The index doubles as the MoneyKind here and in the pockets, so the kinds must run from 0 to
    // BillKindCount - 1 without a gap.
    for (int index = 0; index < BillKindCount; ++index) {
        fields._moneyPrefabs.at(static_cast<std::size_t>(index)) = billTemplate(static_cast<MoneyKind>(index));
    }
    return at.Add<MoneyCreater>(fields);
}

/// The register with the till's display on its screen; it twinkles and hops whenever the amount changes.
MeshPtr registerMesh() {
    return CachedMesh("StoreTill/Register", [] { return Cash::CashRegister().Build(); });
}

MeshPtr drawerMesh() {
    return CachedMesh("StoreTill/Drawer", [] { return Cash::TillDrawer().Build(); });
}

Ref<PosDisplay> addDisplay(Builder at) {
    // The outer object carries the place and the scale, so that the inner one, which TillRingUp
    // animates, rests at position zero and scale one. The screen hangs on the inner one and moves
    // along with it.
    const Builder cashRegister =
        at.Child("RegisterPlace").At(RegisterPlace).Scaled(RegisterScale).Child("Register").Shows(registerMesh());
    const Builder glass =
        cashRegister.Child("Screen").At(Cash::RegisterScreenCenter).Turned(Cash::RegisterScreenAngles);
    const UiBuilder screen = WorldCanvas(glass, ScreenUnits, Cash::RegisterScreenSize.x);
    const UiBuilder change =
        screen.Child("ChangeLabel").Place({0, 66}, {310, 64}).Says(Localize("CHANGE_TITLE"), LabelStyle);
    const Ref<PosDisplay> display = at.Add<PosDisplay>({
        ._displayColor = screen.Child("Background").Shows(Sprites::Rounded(22), PayScreen),
        ._payColor = PayScreen,
        ._changeColor = ChangeScreen,
        ._text = screen.Child("Amount").Place({0, -26}, {310, 170}).Says("", AmountStyle),
        ._change = change,
    });
    at.Add<TillRingUp>({
        ._display = display,
        ._twinkle = Effects::Sparkle(at.Child("Twinkle"), {.Scale = 0.3f}),
        ._register = cashRegister,
    });
    return display;
}

Ref<PosPocket> addPocket(Builder drawer, MoneyKind kind, Ref<ChangeConuter> counter, Ref<PosDisplay> display) {
    const int index = static_cast<int>(kind);
    const Vec3 pile = Cash::PocketPoint(index);
    const Builder pocket = drawer.Child(EnumName(kind)).At(pile);
    const auto collider = pocket.Add<BoxCollider>({._center = PocketTouchCenter, ._size = PocketTouchSize});
    return pocket.Add<PosPocket>({
        ._kind = kind,
        ._moneyPoint = pocket.Child("MoneyPoint"),
        ._changeCounter = counter,
        ._display = display,
        ._frame = pocket.Child("Frame")
                      .Shows(CachedMesh("StoreTill/PocketFrame", [] { return Cash::PocketFrame().Build(); }))
                      .Inactive(),
        ._collider = collider,
        ._tutorialPoint = pocket,
    });
}

Model matModel() {
    Model model;
    model.Add(RoundedBox({MatSize.x, MatThickness, MatSize.y}, 0.003f, 0.04f))
        .At({0, MatThickness / 2, 0})
        .Painted({Palette::Darker(Palette::Teal, 0.25f), 0.1f, 0, 0.8f});
    model.Add(Hoop(Flat(RoundedRectangle(MatSize - 0.03f, 0.03f), 0.008f), 0.002f))
        .At({0, MatThickness, 0})
        .Painted(Palette::Lighter(Palette::Teal, 0.4f));
    return model;
}

Model standingMatModel() {
    constexpr float Thickness = 0.014f;
    Model model;
    model.Add(RoundedBox({StandingMatSize.x, Thickness, StandingMatSize.y}, 0.006f, 0.06f))
        .At({0, Thickness / 2, 0})
        .Painted({Palette::Darker(Palette::Teal, 0.45f), 0.05f, 0, 0.9f});
    // Its ridges run across the cashier's way, a lighter rubber than the mat.
    const float pitch = (StandingMatSize.y - 0.12f) / static_cast<float>(StandingMatRidges - 1);
    for (int ridge = 0; ridge < StandingMatRidges; ++ridge) {
        // The ridges are spread evenly between margins of 6 cm: the pitch is 0.78 / 6 = 0.13 m,
        // and z runs from -0.39 to 0.39. There must be at least two, since the pitch divides by
        // the count less one. Each is centred on the mat's top, so that half of its 6 mm stands
        // out.
        const float z = -StandingMatSize.y / 2 + 0.06f + pitch * static_cast<float>(ridge);
        model.Add(RoundedBox({StandingMatSize.x - 0.1f, 0.006f, 0.03f}, 0.003f))
            .At({0, Thickness, z})
            .Painted(Palette::Darker(Palette::Teal, 0.35f));
    }
    return model;
}

/// The mat with its word, the drop zone on it and the counter on which the change is laid.
struct MatParts {
    Ref<ChangeConuter> Counter;
    Ref<CanvasGroup> Area;
    ObjectRef Direction;
    Builder Mat;
};

MatParts addMat(Builder at) {
    // The mesh, the drop zone and the counter are siblings at the same place, because only the
    // counter may carry the bills' turn and scale; the other two are laid out in plain metres.
    const Builder mat =
        at.Child("Mat").At(ChangePlace).Shows(CachedMesh("StoreTill/Mat", [] { return matModel().Build(); }));
    const Builder zone =
        at.Child("ChangeArea").At(ChangePlace).With<BoxCollider>({._center = MatTouchCenter, ._size = MatTouchSize});
    zone.Add<ChangeArea>({._changePoint = zone.Child("ChangePoint").At(Axis::Up * MatThickness)});

    // Laid flat with its top away from the cashier, 2 mm above the rubber so that the two surfaces
    // do not flicker. That puts the word at 8 mm, above a bill's rest height of 6 mm, and
    // ChangeFan's lift of 5 mm brings the bill's face to 11 mm.
    const Builder word = mat.Child("Word").At({0, MatThickness + 0.002f, 0}).Turned({90, 180, 0});
    const UiBuilder canvas = WorldCanvas(word, MatSize * 1000.0f, MatSize.x);
    const Ref<CanvasGroup> area = canvas.With<CanvasGroup>().Get<CanvasGroup>();
    canvas.Child("Glow").Shows(Sprites::RoundedFrame(40, 14), UiColors::Gold);
    const UiBuilder direction =
        canvas.Child("Direction").Place({0, 0}, {400, 90}).Says(Localize("STORE_CHANGE_HERE"), MatStyle);

    // Turned by -90 degrees, the counter's forward axis points to -X, which is screen right.
    // ChangeFan spreads the faces along that axis, so another turn here would also turn the fan.
    const Builder counter = at.Child("ChangeCounter").At(ChangePlace + Axis::Up * MatThickness);
    const Ref<ChangeConuter> changeCounter =
        counter.Turned(AgainstBillTurn).Scaled(BillParentScale).Add<ChangeConuter>();
    counter.Add<ChangeFan>({._counter = changeCounter});
    return {
        .Counter = changeCounter,
        .Area = area,
        .Direction = direction.Object(),
        .Mat = mat,
    };
}

BillSpots pocketSpots(std::span<const Ref<PosPocket>> pockets) {
    BillSpots spots;
    // Writes one spot per pocket with no check of the room, so BillSpots must hold at least as
    // many entries as there are pockets.
    std::ranges::transform(pockets, spots.begin(), [](const auto& pocket) { return PileSpot(pocket->_moneyPoint); });
    return spots;
}

} // namespace

Till AddTill(Builder at, Builder hints) {
    const Builder root = at.Child("Till");
    root.Child("StandingMat").At(StandingMatPlace).Shows(CachedMesh("StoreTill/StandingMat", [] {
        return standingMatModel().Build();
    }));
    const Ref<PosDisplay> display = addDisplay(root);
    const MatParts mat = addMat(root);

    const Builder drawer = root.Child("Drawer").At(DrawerPlace).Shows(drawerMesh());
    std::array<Ref<PosPocket>, BillKindCount> pockets;
    for (int index = 0; index < BillKindCount; ++index) {
        pockets.at(static_cast<std::size_t>(index)) =
            addPocket(drawer, static_cast<MoneyKind>(index), mat.Counter, display);
    }

    const Builder payPoint =
        root.Child("PayPoint").At(PayPlace + Axis::Up * MatThickness).Turned(AgainstBillTurn).Scaled(BillParentScale);
    // This goes into the view as `_changePoint`, which is not the child "ChangePoint" on the drop
    // zone: that one lies on the mat, and this one hangs in the air by the customer.
    const Builder handOut = root.Child("HandOut").At(HandOutPlace).Turned(AgainstBillTurn).Scaled(BillParentScale);

    const PosView view{
        ._root = root,
        ._display = display,
        ._changeConuter = mat.Counter,
        ._changeArea = mat.Area,
        ._changePoint = handOut,
        ._payPoint = payPoint,
        ._pockets = pockets,
    };
    const Ref<PosSystem> system = root.Add<PosSystem>({
        ._view = view,
        ._features = {._moneyCreater = addMoneyCreater(root)},
        ._changeDirection = mat.Direction,
    });

    // Taken once the pockets exist, and used in both directions: paying drags from the one pay
    // point to the pile of the bill's kind, and giving change drags from that pile to the one mat.
    const BillSpots piles = pocketSpots(pockets);
    return {
        .System = system,
        .PayHint = BillDragHint(hints, "HINT_STORE_PAY", ForEveryBill(Spot(payPoint)), piles),
        .ChangeHint = BillDragHint(hints, "HINT_STORE_CHANGE", piles, ForEveryBill(Spot(mat.Mat))),
        .ChangeDirection = mat.Direction,
        .ChangeAreaMark = mat.Area,
        .RegisterShot = LevelShot(root, "RegisterShot", RegisterView),
    };
}

// Asks for the meshes only to have them built and cached. AddTill gets them through the same two
// functions, so the cache names always agree.
void ReadyTill() {
    registerMesh();
    drawerMesh();
}

TillGames AddTillGames(Builder parent, const Till& till, Ref<CustomerActor> actor, ObjectRef barcodeScanner,
                       ObjectRef blocker, Ref<Emotion> emotion) {
    // Both games get the same parts of the till and differ only in the hint, so a field added here
    // reaches both.
    const auto fields = [&](Ref<MoneyDragTutorial> hint) {
        return ConvenienceStore::Inner::TillGameFields{
            ._actor = actor,
            ._barcodeScanner = barcodeScanner,
            ._blocker = blocker,
            ._pos = till.System,
            ._tutorial = hint,
            ._emotion = emotion,
            ._changeDirection = till.ChangeDirection,
            ._changeAreaMark = till.ChangeAreaMark,
        };
    };
    return {
        .Payment = parent.Child("PaymentGame").Add<ConvenienceStore::Inner::PaymentGame>(fields(till.PayHint)),
        .Change = parent.Child("ChangeGame").Add<ConvenienceStore::Inner::ChangeGame>(fields(till.ChangeHint)),
    };
}

// Until this runs, the camera fields of the system's view and of both games are left as AddTill
// and AddTillGames made them, without a holder. The system keeps its own copy of the view, so the
// holder is written there.
void ConnectTill(const Till& till, const TillGames& games, Ref<CVSCam> cvsCam) {
    till.System->_view._cvsCam = cvsCam;
    games.Payment->_cvsCam = cvsCam;
    games.Change->_cvsCam = cvsCam;
}

} // namespace Pellbrook::Content::StoreTill
