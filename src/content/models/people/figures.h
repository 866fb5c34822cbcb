#pragma once

#include "content/models/people/appearance.h"
#include "content/models/people/figure_model.h"

namespace Pellbrook::Content::People {

/// These model a figure anew at every call; templates get theirs, shared, through people.h.
Figure ModelPerson(const Appearance& who, DetailLevel detail);
Figure ModelMascot(DetailLevel detail);

} // namespace Pellbrook::Content::People
