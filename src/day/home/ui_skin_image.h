#pragma once

#include "core/game.h"
#include "day/home/skin_id.h"

namespace Engine {
class Image;
class RectTransform;
} // namespace Engine

namespace Pellbrook::Day {

struct UISkinImageFields {
    Ref<Image> _image;
};

/// A skin's thumbnail, which loads its picture only once it has come into view.
class UISkinImage : public Authored<UISkinImageFields> {
public:
    void Setup(Skin::SkinId skinId, Ref<RectTransform> viewRange);

private:
    void OnUpdate() override;

    Ref<RectTransform> _viewRange;
    Skin::SkinId _skinId = Skin::SkinId::ManDefault;
    bool _isLoaded = false;
    int _frames = 0;
};

} // namespace Pellbrook::Day
