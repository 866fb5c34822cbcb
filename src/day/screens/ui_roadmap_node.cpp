/*
 * Shows one node as its picture, as a tick, or as neither when it is Selected. SetState looks at
 * the current sprite, so SetSprite has to come before it.
 */
#include "day/screens/ui_roadmap_node.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace Pellbrook {

Vec2 UIRoadmapNode::AnchoredPosition() const {
    return _rectTransform->AnchoredPosition();
}

void UIRoadmapNode::SetSprite(const SpritePtr& sprite) {
    constexpr float IconSize = 128;
    _icon->SetSprite(sprite);
    if (sprite) {
        _icon->Rectangle()->SetSizeDelta(Vec2(IconSize));
    }
}

void UIRoadmapNode::SetState(State state) {
    // A value cast from a number can lie outside the enum; it is refused before anything changes.
    if (state != State::Default && state != State::Checked && state != State::Selected) {
        Raise("A roadmap node has no state {}", static_cast<int>(state));
    }
    // A Default node without a sprite stays hidden too.
    _icon->SetAlpha(state == State::Default && _icon->GetSprite() ? 1 : 0);
    if (state == State::Default) {
        _icon->Object()->SetLocalScale(1);
    }
    _checkMarkGroup->SetAlpha(state == State::Checked ? 1 : 0);
    // The last showing may have been closed while its tick was being stamped.
    _checkMarkGroup->Object()->SetLocalScale(1);
}

} // namespace Pellbrook
