#pragma once

#include "content/clips/acting.h"

namespace Pellbrook::Content::Clips {

std::vector<ClipPtr> StaffDances();
std::vector<ClipPtr> StaffWelcomes();

} // namespace Pellbrook::Content::Clips
