#pragma once

#include "core/game.h"
#include "engine/ui/sprite.h"

namespace Engine {
class Animator;
class CanvasGroup;
class Image;
class RectTransform;
} // namespace Engine

namespace Pellbrook {

struct UIRoadmapNodeFields {
    Ref<Engine::Animator> _animator; ///< What the roadmap's timeline is bound to.
    Ref<RectTransform> _rectTransform;
    Ref<Image> _icon;
    Ref<CanvasGroup> _checkMarkGroup;
};

/// One day on the roadmap.
class UIRoadmapNode : public Authored<UIRoadmapNodeFields> {
public:
    enum class State {
        Default,  ///< Still to come.
        Checked,  ///< Done.
        Selected, ///< Just completed.
    };

    const Ref<Engine::Animator>& Animator() const { return _animator; }
    Vec2 AnchoredPosition() const;

    /// Null clears the picture.
    void SetSprite(const SpritePtr& sprite);
    void SetState(State state);
};

} // namespace Pellbrook
