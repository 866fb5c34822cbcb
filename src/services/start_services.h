#pragma once

namespace Pellbrook {

/// Once in a run, before the first scene loads: reads the publisher's settings and starts the SDK modules.
void StartServices();

} // namespace Pellbrook
