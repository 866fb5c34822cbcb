#pragma once

#include "content/models/people/figure_model.h"
#include "content/models/people/skull.h"

namespace Pellbrook::Content::People {

/// The skull with its ears, nose and beard.
void AddHead(Model& head, const Skull& skull, const Appearance& who);

/// What lies on the skin or before it: blush, freckles, wrinkles, glasses, a mask, earrings.
void AddFaceTrim(Model& head, const Skull& skull, const Appearance& who);

void AddHair(Model& head, const Skull& skull, const Appearance& who);
void AddHat(Model& head, const Skull& skull, const Hat& hat);

/// Whether the hat hides the crown of the head.
bool CoversCrown(HatStyle style);

} // namespace Pellbrook::Content::People
