/*
 * Builds the scene of the prepaid level and enters it in the level catalogue. `describe` sets up
 * the till, fills its drawer with pockets, and hands that one list of pockets to both the register
 * and the received bills, so that both work on the same objects. The controller with the rules is
 * given these parts, and the staging comes last because it reaches them through the controller.
 * `ready` calls the same cached mesh functions as `describe`, so that the scene finds its larger
 * meshes already modelled.
 */
#include "content/actors/customer_rig.h"
#include "content/levels/cash/hand_money_rig.h"
#include "content/levels/cash/prepaid_staging.h"
#include "content/levels/cash/till_stand.h"
#include "content/levels/coming/grade_table.h"
#include "content/models/cash/till.h"
#include "content/ui/bill_drag_hint.h"
#include "content/ui/feedback.h"
#include "core/localization/localization_manager.h"
#include "engine/mesh/mesh_cache.h"
#include "engine/physics/collider.h"
#include "forecourt/coming/gas_selector.h"
#include "shop/prepaid/dollar_pocket.h"
#include "shop/prepaid/move_money.h"
#include "shop/prepaid/received_dollars.h"
#include "shop/prepaid/received_money.h"
#include "shop/prepaid/register.h"

namespace Pellbrook::Content {
namespace {

using namespace Prepaid;

/// The stack is scaled so that a dragged bill rides this many metres above the tray.
constexpr float CarryHeight = 0.1f;
// A drag lifts a bill by `DragHeight` in the stack's own units; this scale turns that into
// `CarryHeight` metres.
constexpr float StackScale = CarryHeight / MoveMoney::DragHeight;
/// A touch anywhere on the tray takes the bill.
const Vec3 BillTouchSize{0.46f, 0.02f, 0.44f};

/// The search for a pocket aims above the finger, so its target reaches on under the counter.
const Vec3 PocketTargetCenter{0, 0, -0.06f};
// At 1.5 spacings wide, a target reaches 0.75 of a spacing to either side of its pocket's middle.
// Along z it runs from -0.06 - 0.4 = -0.46 to -0.06 + 0.4 = 0.34.
const Vec3 PocketTargetSize{Cash::PocketSpacing * 1.5f, 0.02f, 0.8f};

// The stack's parent, `Dollars`, is scaled by `StackScale`. Dividing by it here cancels that, so
// the paper ends up at 1.15 times its modelled size whatever the carry height is.
ObjectTemplate receivedBill(int index) {
    return {"Bill", [index](Builder bill) {
                const Builder paper =
                    bill.Child("Paper").Scaled(LooseBillScale / StackScale).Shows(Cash::BillMesh(index));
                paper.Add<BoxCollider>({._size = BillTouchSize});
            }};
}

// The kind is part of the key because a cached mesh is found by its key alone; with one key for
// all kinds, the pockets would share a single pile.
MeshPtr pileMesh(MoneyKind kind) {
    return CachedMesh("Prepaid/" + EnumName(kind), [kind] { return Cash::PocketPile(BillIndex(kind)).Build(); });
}

MeshPtr frameMesh() {
    return CachedMesh("Prepaid/Frame", [] { return Cash::PocketFrame().Build(); });
}

// The pocket is a child of the drawer, so its pile, frame and touch target slide along with it.
// The frame starts switched off.
Ref<DollarPocket> addPocket(Builder drawer, MoneyKind kind) {
    const Builder pocket = drawer.Child(EnumName(kind)).At(Cash::PocketPoint(BillIndex(kind)));
    pocket.Add<BoxCollider>({._center = PocketTargetCenter, ._size = PocketTargetSize});
    return pocket.Add<DollarPocket>({
        ._kind = kind,
        ._dollar = pocket.Child("Pile").Shows(pileMesh(kind)),
        ._canvas = pocket.Child("Frame").Shows(frameMesh()).CastsNoShadow().Inactive(),
    });
}

Ref<ReceivedMoney> addReceivedMoney(Builder level, const TillStand& stand,
                                    const std::vector<Ref<DollarPocket>>& pockets) {
    ReceivedDollars::Fields stack{._camera = stand.MainCamera, ._pockets = pockets};
    BillSpots goals;
    // The position in `pockets` doubles as the bill's index here, while the pile in the pocket was
    // modelled from `BillIndex(kind)`. The two agree only as long as `BillKinds` lists the kinds
    // in the order of `BillIndex`.
    for (std::size_t index = 0; index < pockets.size(); ++index) {
        stack._prefabs.at(index) = receivedBill(static_cast<int>(index));
        goals.at(index) = pockets[index]->Object();
    }
    // The hint points at the pockets, so it is made after the loop has filled in `goals`, and
    // before `stack` goes to its component.
    stack._tutorial = BillDragHint(level, "HINT_PREPAID", ForEveryBill(stand.Tray), goals, TillPlaces::Caption);

    // One bill's thickness above the tray's floor, so that the lowest paper does not share a plane
    // with it.
    const Builder money = stand.Tray.Child("ReceivedMoney").At(Axis::Up * Cash::BillThickness);
    return money.Add<ReceivedMoney>(
        {._dollers = money.Child("Dollars").Scaled(StackScale).Add<ReceivedDollars>(stack)});
}

// The clips are matched to the fields of `PayAnimationClips` by position alone, so their order
// here must follow that struct.
PayAnimationClips payClips() {
    using enum Clips::Stance;
    const auto holdOut = [](Clips::Stance stance) { return Clips::Perform(Clips::Gesture::HoldOut, stance); };
    return {holdOut(Car), holdOut(BigCruiser), holdOut(Cruiser), holdOut(NakedBike)};
}

MeshPtr drawerMesh() {
    return CachedMesh("Prepaid/Drawer", [] { return Cash::EmptyDrawer().Build(); });
}

void describe(Builder root) {
    const TillStand stand = AddTillStand(root);
    stand.Title->SetText(Localize("PREPAID_TITLE"));
    stand.Drawer.Shows(drawerMesh());
    std::vector<Ref<DollarPocket>> pockets;
    for (const MoneyKind kind : BillKinds) {
        pockets.push_back(addPocket(stand.Drawer, kind));
    }

    const ObjectRef gradeTable = GradeTable(root)->Object();
    gradeTable->SetActive(false);
    const Ref<Emotion> emotion = EmoteOverlay(root);
    emotion->SetPosition(TillPlaces::EmoteAtTill);

    const auto level = root.Add<PrepaidGameController>({
        ._camera = stand.MainCamera,
        ._vcamRegister = stand.TillShot,
        ._register = stand.CashRegister.Add<Register>({._normal = TillColors::Screen,
                                                       ._amountBg = stand.Screen,
                                                       ._amount = stand.Amount,
                                                       ._dollarPockets = pockets}),
        ._receivedMoney = addReceivedMoney(root, stand, pockets),
        ._defaultCar = StandInCar(root),
        ._handMoney = HandMoneyRig(stand),
        ._btnTable = gradeTable,
        ._emotion = emotion,
        ._payClips = payClips(),
    });
    root.Add<PrepaidStaging>(
        {._level = level, ._drawer = stand.Drawer, ._cashRegister = stand.CashRegister, ._twinkle = stand.Twinkle});
}

/// Models what `describe` shows but its small parts; the customer who stands in is the rig's own.
void ready() {
    // The meshes returned by these calls are dropped; what counts is that the cache now holds them
    // under the keys that `describe` will ask for.
    ReadyTillStand();
    ReadyGradeTable();
    drawerMesh();
    frameMesh();
    for (const MoneyKind kind : BillKinds) {
        pileMesh(kind);
    }
    ReadyCustomer({});
}

} // namespace

void AddPrepaidLevel() {
    LevelCatalogue::Add<PrepaidGameController, PrepaidData>("Prepaid", describe, ready);
}

} // namespace Pellbrook::Content
