#pragma once

#include "core/actors/skin_ids.h"
#include "core/records/record_reader.h"
#include "engine/tween/curve.h"

namespace Pellbrook::Sorting {

/// How the tutorial overlay shows one stage.
class UITutorialSettings {
public:
    bool EnabledHand() const { return _enabledHand; }
    /// Anchored position of the hand's container, in pixels from the middle of the screen.
    Vec2 BasePosition() const { return _basePosition; }
    /// The easing of the hand's movement, over its whole length.
    const Curve& AnimationCurve() const { return _animationCurve; }

    void Read(RecordReader& reader);

private:
    bool _enabledHand = true;
    Vec2 _basePosition{0};
    Curve _animationCurve{{0, 0}, {1, 1}};
};

/// The customer cut-scene after the last board.
class CustomerTimelineSettings {
public:
    bool Enabled() const { return _enabled; }
    Pellbrook::CustomerSkinId CustomerSkinId() const { return _customerSkinId; }

    void Read(RecordReader& reader);

private:
    bool _enabled = false;
    Pellbrook::CustomerSkinId _customerSkinId = Pellbrook::CustomerSkinId::Male01;
};

} // namespace Pellbrook::Sorting
