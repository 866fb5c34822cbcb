#pragma once

#include "content/models/people/physique.h"

namespace Pellbrook::Content::People {

/// The neck and the dressed trunk, with a skirt if there is one.
void AddTrunk(FigureModel& figure, const Trunk& trunk, const Appearance& who);

void AddNeckwear(Model& model, const Trunk& trunk, const Appearance& who);

/// Dressed arms and legs with their hands and shoes. `girth` scales their thickness.
void AddLimbs(FigureModel& figure, const Appearance& who, float girth);

} // namespace Pellbrook::Content::People
