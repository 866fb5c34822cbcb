#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/builder.h"

namespace Pellbrook::Content::People {

enum class Animal { Dog, Cat, Crab };

/// Makes `body` an animal that stands on its origin and faces +Z. Its animator frolics when the integer "Pattern" is 1,
/// walks on the trigger "Run" and stands still on "Stay".
Engine::Ref<Engine::Animator> AddAnimal(Engine::Builder body, Animal animal);

} // namespace Pellbrook::Content::People
