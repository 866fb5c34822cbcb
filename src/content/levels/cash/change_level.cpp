#include "content/actors/customer_rig.h"
#include "content/levels/cash/change_customer.h"
#include "content/levels/cash/change_staging.h"
#include "content/levels/cash/hand_money_rig.h"
#include "content/levels/cash/till_stand.h"
#include "content/levels/coming/grade_table.h"
#include "content/models/cash/till.h"
#include "content/ui/bill_drag_hint.h"
#include "content/ui/feedback.h"
#include "engine/mesh/mesh_cache.h"
#include "engine/physics/collider.h"
#include "forecourt/coming/gas_selector.h"
#include "shop/change/change_dollar_pocket.h"
#include "shop/change/change_money.h"
#include "shop/change/change_register.h"
#include "shop/change/move_money.h"

namespace Pellbrook::Content {
namespace {

using namespace Change;

/// The pockets' parent is scaled so that a dragged bill rides this many metres above the piles, clear of the counter.
constexpr float CarryHeight = 0.2f;
constexpr float PocketsScale = CarryHeight / MoveMoney::DragHeight;

/// A pocket's whole column of the drawer takes a touch.
const Vec3 PocketTouchCenter{0, 0, 0.09f};
const Vec3 PocketTouchSize{Cash::PocketSpacing, 0.04f, 0.58f};
/// Generous: it reaches to the register.
const Vec3 TrayTargetSize{0.8f, 0.04f, 0.6f};

Ref<ChangeDollarPocket> addPocket(Builder pockets, MoneyKind kind) {
    const int index = Prepaid::BillIndex(kind);
    const auto inMetres = [&](std::string name) {
        const Vec3 pile = Cash::PocketPoint(index);
        return pockets.Child(std::move(name)).At(Vec3(pile.x, 0, pile.z) / PocketsScale).Scaled(1 / PocketsScale);
    };
    return inMetres(EnumName(kind))
        .With<BoxCollider>({._center = PocketTouchCenter, ._size = PocketTouchSize})
        .Add<ChangeDollarPocket>({._kind = kind, ._dollar = inMetres("TopBill").Shows(Cash::BillMesh(index))});
}

MeshPtr drawerMesh() {
    return CachedMesh("Change/Drawer", [] { return Cash::TillDrawer().Build(); });
}

std::vector<Ref<ChangeDollarPocket>> addPockets(Builder drawer) {
    drawer.Shows(drawerMesh());
    const Builder parent = drawer.Child("Pockets").At({0, Cash::PocketPoint(0).y, 0}).Scaled(PocketsScale);
    std::vector<Ref<ChangeDollarPocket>> pockets;
    for (const MoneyKind kind : Prepaid::BillKinds) {
        pockets.push_back(addPocket(parent, kind));
    }
    return pockets;
}

Ref<ChangeMoney> addTray(Builder tray) {
    // Turned against the quarter turn that a stacked bill is given, so that its figure stays upright.
    const Builder stack = tray.Child("Stack").At(Axis::Up * Cash::BillThickness).Turned({0, -90, 0});
    return tray.With<BoxCollider>({._size = TrayTargetSize}).Add<ChangeMoney>({._dollarsParent = stack});
}

Ref<ChangeRegister> addRegister(Builder level, const TillStand& stand, Ref<ChangeMoney> tray) {
    const std::vector<Ref<ChangeDollarPocket>> pockets = addPockets(stand.Drawer);
    BillSpots piles;
    std::ranges::transform(pockets, piles.begin(), [](const auto& pocket) { return PileSpot(pocket->Object()); });
    return stand.CashRegister.Add<ChangeRegister>({
        ._camera = stand.MainCamera,
        ._normal = TillColors::Screen,
        ._success = TillColors::ScreenAtSuccess,
        ._amountBg = stand.Screen,
        ._amountTitle = stand.Title,
        ._amount = stand.Amount,
        ._dollarPockets = pockets,
        ._changeMoney = tray,
        ._tutorial = BillDragHint(level, "HINT_CHANGE", piles, ForEveryBill(stand.Tray), TillPlaces::Caption),
    });
}

void describe(Builder root) {
    const TillStand stand = AddTillStand(root);
    const Ref<ChangeMoney> tray = addTray(stand.Tray);
    const ObjectRef gradeTable = GradeTable(root)->Object();
    gradeTable->SetActive(false);

    const auto level = root.Add<ChangeGameController>({
        ._camera = stand.MainCamera,
        ._vcamCustomer = stand.CustomerShot,
        ._vcamRegister = stand.TillShot,
        ._register = addRegister(root, stand, tray),
        ._changeMoney = tray,
        ._carPosition = root.Child("HandedOnCar"),
        ._defaultCar = ChangeCustomer(root, {}),
        ._handMoney = HandMoneyRig(stand),
        ._emotion = EmoteOverlay(root),
        ._emotePoint1 = TillPlaces::EmoteAtTill,
        ._emotePoint2 = TillPlaces::EmoteAtCustomer,
        ._btnTable = gradeTable,
    });
    level->_wardrobe = root.Add<ChangeStaging>({._level = level,
                                                ._drawer = stand.Drawer,
                                                ._cashRegister = stand.CashRegister,
                                                ._trayGlow = stand.TrayGlow,
                                                ._twinkle = stand.Twinkle});
}

/// Models what `describe` shows but its small parts; the customer that the level dresses is the day's, whom the day
/// readies with the level.
void ready() {
    ReadyTillStand();
    ReadyGradeTable();
    drawerMesh();
    for (const MoneyKind kind : Prepaid::BillKinds) {
        Cash::BillMesh(Prepaid::BillIndex(kind));
    }
    ReadyCustomer({});
}

} // namespace

/// One template serves every customer: the level dresses its own car and driver when it wakes.
void AddChangeLevels() {
    LevelCatalogue::Add<ChangeGameController, ChangeData>("Change", describe, ready);
}

} // namespace Pellbrook::Content
