#pragma once

#include "content/clips/stances.h"
#include "engine/animation/clip.h"
#include "engine/scene/ref.h"

namespace Engine {
class ClipPlayer;
}

namespace Pellbrook::Content::Clips {

enum class Gesture {
    Rest,  ///< Loops: at ease, or driving.
    Idle,  ///< Loops: waits, facing the player.
    Greet, ///< Turns from `Rest` and waves; reads well at twice its speed.
    Talk,  ///< Loops.
    Nod,
    Pleased,
    Displeased,
    Pay,         ///< Fetches money and has it held out at 0.4 of the clip; then takes the hand back.
    PayPolitely, ///< The same with a bow.
    HoldOut,     ///< Fetches money, has the hand held out at 0.75 of the clip, and leaves it there.
    Thanks,
    LookAround, ///< Loops.
};

/// Any gesture in any stance. A standing figure gestures with its right hand, a seated one with its left.
Engine::ClipPtr Perform(Gesture gesture, Stance stance = Stance::Standing);

/// Plays `gesture` once and, when it has played through, goes back to `rest`. The return belongs to the player, so it
/// also comes when whoever asked for the gesture has gone.
void PerformThenRest(Engine::Ref<Engine::ClipPlayer> player, const Engine::ClipPtr& gesture, Engine::ClipPtr rest,
                     float fadeSeconds);

} // namespace Pellbrook::Content::Clips
