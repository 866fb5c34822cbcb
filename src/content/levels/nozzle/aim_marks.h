#pragma once

#include "core/game.h"

namespace Pellbrook::Nozzle {
class NozzleGamePlay;
}

namespace Pellbrook::Content {

/// Adds the sight that shows where the nozzle points, switched off and facing a car's side.
Builder TargetMark(Builder level);

/// Makes the sight turn green while letting go would insert the nozzle.
void LightUpOverFiller(Builder mark, Ref<Nozzle::NozzleGamePlay> play);

/// What a bump leaves on the paint. It settles on the bodywork that lies ahead of it.
ObjectTemplate Scratch();

ObjectTemplate BumpEffect();

} // namespace Pellbrook::Content
