#include "content/levels/store/store_goods.h"

#include "content/models/shop/goods.h"
#include "content/palette.h"
#include "content/ui/plate_sprites.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_builder.h"
#include "shop/store/scan/barcode.h"
#include "shop/store/scan/item.h"

namespace Pellbrook::Content {
namespace {

using namespace ConvenienceStore;
using Shop::GoodsKind;

constexpr GoodsKind Kinds[] = {GoodsKind::Soda,  GoodsKind::Can,       GoodsKind::Crisps, GoodsKind::Milk,
                               GoodsKind::Juice, GoodsKind::Chocolate, GoodsKind::Noodles};

/// The shelves' articles are shown large; on the counter they keep to a size that the hand scanner clears.
constexpr float ArticleScale = 0.75f;
/// The label, in metres and in canvas units.
const Vec2 LabelSize{0.085f, 0.055f};
constexpr float UnitsPerMetre = 4000;
/// How far the label stands off the article's front, so that the scan ray meets it first.
constexpr float LabelLift = 0.004f;
/// The readable patch reaches a little beyond the label, so that a near miss reads.
const Vec3 ReadablePatch{0.11f, 0.008f, 0.08f};
/// An article is presented lying on its back, its front facing up.
const Vec3 PresentedAngles{-90, 0, 0};
/// The scanner settles at a fixed offset from the barcode in the label's frame; that frame is drawn small, so that
/// the offset brings the scanner's window down just over the bars, and the label inside it is drawn large again.
constexpr float SettleFrameScale = 0.2f;

constexpr Color Bars = Color::Hex(0x1C2148);
constexpr Color ScanRed = Color::Hex(0xFF3B30);
constexpr Color Frame = Color::Hex(0x35E06A);

/// A pattern of bars that differs between articles.
std::vector<float> barWidths(int seed) {
    std::vector<float> widths;
    for (int bar = 0; bar < 22; ++bar) {
        widths.push_back(static_cast<float>(2 + (seed * 7 + bar * 5 + bar * bar) % 5) * 4);
    }
    return widths;
}

Ref<Barcode> addBarcode(Builder label, int seed) {
    const Builder code =
        label.Child("Barcode").With<BoxCollider>({._center = {0, -ReadablePatch.y / 2, 0}, ._size = ReadablePatch});
    const Vec2 units = LabelSize * UnitsPerMetre;
    const UiBuilder canvas = WorldCanvas(code.Child("Print").Turned({-90, 0, 0}), units, LabelSize.x);
    canvas.Child("Paper").Place({0, 0}, units).Shows(Sprites::Rounded(24), Palette::White);
    float x = -units.x / 2 + 30;
    int index = 0;
    for (const float width : barWidths(seed)) {
        if (index++ % 2 == 0) {
            canvas.Child("Bar").Place({x + width / 2, 14}, {width, units.y - 90}).Shows(Sprites::Rounded(0), Bars);
        }
        x += width * 0.78f;
    }
    const Ref<CanvasGroup> frame =
        canvas.Child("Frame").Place({0, 0}, units + Vec2(40)).Add<CanvasGroup>({._alpha = 0});
    UiBuilder(Builder(frame->Object())).Shows(Sprites::RoundedFrame(36, 18), Frame);
    return code.Add<Barcode>({
        ._scanLine =
            canvas.Child("ScanLine").Place({0, 0}, {units.x - 20, 14}).Shows(Sprites::Rounded(7), ScanRed).Get<Image>(),
        ._hit = canvas.Child("Hit")
                    .Place({0, 0}, units + Vec2(60))
                    .Shows(Sprites::Rounded(30), Palette::White.WithAlpha(0.8f))
                    .Get<Image>(),
        ._frame = frame,
    });
}

ObjectTemplate article(GoodsKind kind, int seed) {
    return {"Store/" + EnumName(kind), [kind, seed](Builder root) {
                const Vec3 size = Shop::GoodsSize(kind) * ArticleScale;
                // Everything that is seen of the article, its label too, goes out of sight in the bag.
                const Builder model = root.Child("Model");
                model.Child("Goods").Scaled(ArticleScale).Shows(Shop::GoodsMesh(kind));
                root.With<BoxCollider>({._center = {0, size.y / 2, 0}, ._size = size});
                // The label's frame is the checkout's, upside down, while the article is presented: the scanner
                // settles onto it from above.
                const Builder face = model.Child("Face")
                                         .At({0, size.y * 0.45f, size.z / 2 + LabelLift})
                                         .Turned({90, 0, 180})
                                         .Scaled(SettleFrameScale);
                const Ref<Barcode> barcode = addBarcode(face.Child("Label").Scaled(1 / SettleFrameScale), seed);
                root.Add<Item>({
                    ._model = model,
                    ._rigidbody = root.Add<RigidBody>({._mass = 0.4f, ._usesGravity = false, ._angularDrag = 2}),
                    ._barCodeAngle = PresentedAngles,
                    ._offsetPosition = {0, size.z / 2, size.y / 2},
                    ._barCode = barcode,
                });
            }};
}

} // namespace

std::vector<ObjectTemplate> StoreGoods() {
    std::vector<ObjectTemplate> goods;
    int seed = 0;
    for (const GoodsKind kind : Kinds) {
        goods.push_back(article(kind, ++seed));
    }
    return goods;
}

} // namespace Pellbrook::Content
