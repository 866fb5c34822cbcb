#pragma once

#include "engine/ui/text.h"

#include <numbers>

namespace Pellbrook::ConvenienceStore::CreditCard {

struct RollTextFields {
    float diameter = 200;
};

/// Text wrapped once round a vertical cylinder, its whole width making one turn.
class RollText : public Engine::Authored<RollTextFields, Engine::Text> {
protected:
    void BendCorners(std::span<Engine::Vec3> corners) override {
        const float width = PreferredWidth();
        if (width <= 0) {
            return;
        }
        for (Engine::Vec3& corner : corners) {
            const float angle = 2 * std::numbers::pi_v<float> * corner.x / width;
            corner = {-diameter * std::cos(angle), corner.y, diameter * std::sin(angle)};
        }
    }
};

} // namespace Pellbrook::ConvenienceStore::CreditCard
