#pragma once

#include "engine/animation/clip.h"

#include <array>

// For an animal made of "Trunk", "Head", "Tail" and four legs. All three clips loop.
namespace Pellbrook::Content::Clips {

struct AnimalLeg {
    const char* Name;
    float Right; ///< 1 or -1.
    float Ahead; ///< 1 or -1.
};

inline constexpr std::array AnimalLegs{AnimalLeg{"FrontLeft", -1, 1}, AnimalLeg{"FrontRight", 1, 1},
                                       AnimalLeg{"HindLeft", -1, -1}, AnimalLeg{"HindRight", 1, -1}};

Engine::ClipPtr AnimalStay();
Engine::ClipPtr AnimalFrolic();
Engine::ClipPtr AnimalWalk();

} // namespace Pellbrook::Content::Clips
