/*
 * Looks up the animation components on its own object at the first request and keeps them; a
 * lookup that finds nothing is repeated next time.
 */
#include "core/actors/customer_skin_root.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"

namespace Pellbrook {

Ref<Animator> CustomerSkinRoot::Animator() {
    if (!_animator) {
        _animator = Object()->Get<Engine::Animator>();
    }
    return _animator;
}

Ref<ClipPlayer> CustomerSkinRoot::ClipPlayer() {
    if (!_clipPlayer) {
        _clipPlayer = Object()->Get<Engine::ClipPlayer>();
    }
    return _clipPlayer;
}

} // namespace Pellbrook
