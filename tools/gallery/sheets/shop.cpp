/*
 * Draws two sheets of the shop: the room seen in four directions, and the goods laid out in a row
 * with the cash things before them. Each starts a new scene, so nothing of the room is left among
 * the goods.
 */
#include "content/models/cash/till.h"
#include "content/models/shop/goods.h"
#include "content/models/shop/interior.h"
#include "engine/base/enum_names.h"
#include "gallery/sheets.h"
#include "gallery/studio.h"

namespace Pellbrook::Gallery {
namespace {

using namespace Content;

const Vec2i Landscape{900, 600};

void drawRoom(Studio& studio) {
    Shop::AddInterior(studio.NewScene());
    std::vector<Bitmap> walls;
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        // The values are, in order, target, pitch, yaw, distance, field of view, fog and haze, the
        // last two being the indoor ones.
        const Orbit view{
            Shop::Site.ToWorld({0, 1.4f, 0}), 12, yaw, 2.8f, 55, Shop::IndoorLens()._fog, Palette::IndoorHaze};
        walls.push_back(studio.Shoot(view, Landscape));
    }
    studio.Save("shop", Studio::Tile(walls, 2));
}

void drawGoodsAndCash(Studio& studio) {
    const Builder root = studio.NewScene();
    studio.AddFloor();
    // Goods are placed from x = 1.17 downwards, since a view from yaw 180 swaps left and right.
    // Ten kinds would end at -1.17, which centres the row.
    float x = 1.17f;
    for (const Shop::GoodsKind kind : EnumValues<Shop::GoodsKind>()) {
        root.Child("Goods").At({x, 0, -0.6f}).Shows(Shop::GoodsMesh(kind));
        x -= 0.26f;
    }
    root.Child("Drawer").At({0, 0.04f, 0.1f}).Shows(Share(Cash::TillDrawer().Build()));
    root.Child("Register").At({-0.9f, 0, 0.1f}).Shows(Share(Cash::CashRegister().Build()));
    root.Child("Tray").At({0.9f, 0, 0.1f}).Shows(Share(Cash::Tray({0.5f, 0.4f}).Build()));
    // Shares the tray's x and z, so that the bill lies in it.
    root.Child("Bill").At({0.9f, 0.02f, 0.1f}).Shows(Cash::BillMesh(3));
    studio.Save("goods",
                studio.Shoot({.Target = {0, 0.1f, -0.1f}, .Pitch = 34, .Yaw = 180, .Distance = 3}, {1800, 900}));
}

} // namespace

void DrawShop(Studio& studio) {
    drawRoom(studio);
    drawGoodsAndCash(studio);
}

} // namespace Pellbrook::Gallery
