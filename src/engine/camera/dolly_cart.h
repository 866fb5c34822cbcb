#pragma once

#include "engine/camera/smooth_path.h"

namespace Engine {

struct DollyCartFields {
    Ref<SmoothPath> _path; ///< Without one the cart stays where it is.
    float _speed = 0;      ///< Metres a second.
    float _distance = 0;   ///< Metres from the path's start.
};

/// Carries its object along a path, facing the way that it leads, and halts at its end.
class DollyCart : public Authored<DollyCartFields> {
public:
    void SetPath(Ref<SmoothPath> path) { _path = path; }
    void SetSpeed(float metresPerSecond) { _speed = metresPerSecond; }
    float Distance() const { return _distance; }

private:
    void OnUpdate() override;
};

} // namespace Engine
