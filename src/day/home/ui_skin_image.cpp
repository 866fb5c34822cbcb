#include "day/home/ui_skin_image.h"

#include "engine/assets/assets.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Pellbrook::Day {
namespace {

/// From its first corner in the world, at its own unscaled size.
Rect getWorldRect(Ref<RectTransform> rect) {
    const Vec2 corner(rect->Object()->ToWorld(Vec3(rect->Area().Min, 0)));
    return {corner, corner + rect->Size()};
}

bool overlap(const Rect& a, const Rect& b) {
    return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
}

} // namespace

void UISkinImage::Setup(Skin::SkinId skinId, Ref<RectTransform> viewRange) {
    _skinId = skinId;
    _viewRange = viewRange;
    _isLoaded = false;
    _frames = 0;
}

void UISkinImage::OnUpdate() {
    if (_isLoaded || !_viewRange) {
        return;
    }
    // In its first frame a list has not yet put it in its place.
    if (_frames == 0) {
        ++_frames;
        return;
    }
    if (overlap(getWorldRect(_viewRange), getWorldRect(_image->Object()->Get<RectTransform>()))) {
        _image->SetSprite(Assets::Load<Sprite>(fmt::format("Skins/Thumbnails/{}", NameOf(_skinId))));
        _isLoaded = true;
    }
}

} // namespace Pellbrook::Day
