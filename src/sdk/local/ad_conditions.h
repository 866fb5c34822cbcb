#pragma once

namespace Pellbrook::Sdk {

/// How the local ad network behaves in this run. A test changes `Service<AdConditions>()` to make it slow or broken.
struct AdConditions {
    float StartSeconds = 0.2f;
    float LoadSeconds = 0.3f;
    bool FailsToStart = false;
    bool FailsToLoad = false;
    bool FailsToDisplay = false;
};

} // namespace Pellbrook::Sdk
