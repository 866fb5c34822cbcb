#pragma once

#include "engine/math/vector.h"

namespace Pellbrook::Day {

/// Something that an upgrade adds to the station; also known as `DecorationSystem::IDecorationObject`.
class IDecorationObject {
public:
    virtual ~IDecorationObject() = default;

    virtual void Show() = 0;
    /// Gets ready for the reveal that follows.
    virtual void PrepareUpgrade() {}
    virtual void Hide() = 0;
    virtual Engine::Vec3 GetPosition() const = 0;
};

} // namespace Pellbrook::Day
