#pragma once

#include "core/game.h"

namespace Engine {
class Animator;
class ClipPlayer;
} // namespace Engine

namespace Pellbrook {

/// On the root of every customer model: the way to what animates it.
class CustomerSkinRoot : public Component {
public:
    Ref<Engine::Animator> Animator();
    Ref<Engine::ClipPlayer> ClipPlayer();

private:
    Ref<Engine::Animator> _animator;
    Ref<Engine::ClipPlayer> _clipPlayer;
};

} // namespace Pellbrook
