#pragma once

#include "core/game.h"

namespace Pellbrook::ChangeTire {

class Nut;

struct ToolRayCasterFields {
    /// The wrench's tip.
    ObjectRef _rayPoint;
    ObjectRef _start;
    ObjectRef _end;
};

/// Finds the nut straight ahead of the wrench's tip.
class ToolRayCaster : public Authored<ToolRayCasterFields> {
public:
    /// How far ahead of the tip a nut is found.
    static constexpr float Reach = 0.05f;

    /// The nut when the first thing that the tip's ray meets, into the scene along -Z, is one.
    Ref<Nut> RayCast() const;
};

} // namespace Pellbrook::ChangeTire
