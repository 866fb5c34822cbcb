#pragma once

#include "core/actors/skin_ids.h"
#include "core/game.h"
#include "engine/animation/clip.h"

namespace Engine {
class SmoothPath;
}

namespace Pellbrook {
class CustomerCar;
}

namespace Pellbrook::Visitor {

struct VisitorCarFields {
    struct MotorCycleSitClips {
        ClipPtr Sit01;
        ClipPtr Sit02;
        ClipPtr Sit03;
    };

    struct MotorCycleHelloClips {
        ClipPtr Hello01;
        ClipPtr Hello02;
        ClipPtr Hello03;
    };

    Ref<CustomerCar> _customerCar;
    ClipPtr _sitAnimationClip;
    ClipPtr _helloAnimationClip;
    ClipPtr _walkAnimationClip;
    ClipPtr _talkAnimationClip;
    MotorCycleSitClips _motorCycleSitClips;
    MotorCycleHelloClips _motorCycleHelloClips;
};

/// Carries a customer, in a vehicle or on foot, along a path, and plays their clips.
class VisitorCar : public Authored<VisitorCarFields> {
public:
    Ref<Pellbrook::CustomerCar> CustomerCar() const { return _customerCar; }

    /// One run from the path's start to its end. A new run replaces the one under way, and both end together.
    Task<> PlayRunAsync(Ref<SmoothPath> path, float duration);
    Task<> PlayRunAsyncForWalk(Ref<SmoothPath> path, float duration);

    void SetPosition(Ref<SmoothPath> path, float normalizedPosition);

    void PlaySit();
    /// Enlarges the customer for good.
    void PlayWalk();
    Task<> PlayHelloAsync();
    /// Ends when the customer has turned to the road; the talk goes on.
    Task<> PlayTalkAsync();

    ClipPtr GetSitClip(CarSkinId skinId) const;
    ClipPtr GetHelloClip(CarSkinId skinId) const;

private:
    void OnUpdate() override;

    Task<> runAsync(Ref<SmoothPath> path, float duration);

    Ref<SmoothPath> _path;
    float _normalizedPosition = 0;
    float _duration = 0;
    bool _isPlaying = false;
};

} // namespace Pellbrook::Visitor
