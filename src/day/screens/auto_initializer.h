#pragma once

namespace Pellbrook::AutoInitializer {

/// Once in a run, between the building of the first scene and its first frame.
void OnLoad();

} // namespace Pellbrook::AutoInitializer
