#pragma once

#include "engine/runtime/application.h"

#include <algorithm>

namespace Pellbrook {

/// Counts the day's good and bad moments of service, and turns them into stars.
class Evaluation {
public:
    static constexpr int StarCountMin = 1;
    static constexpr int StarCountMax = 3;

    static void DayStart() { counts() = {}; }
    static void Good() { ++counts()._goodCount; }
    static void Bad() { ++counts()._badCount; }

    static int StarCount() {
        const int stars = std::min(counts()._goodCount, StarCountMax) - std::min(counts()._badCount, StarCountMax);
        return std::max(stars, StarCountMin);
    }

private:
    static Evaluation& counts() { return Engine::Service<Evaluation>(); }

    int _goodCount = 0;
    int _badCount = 0;
};

} // namespace Pellbrook
