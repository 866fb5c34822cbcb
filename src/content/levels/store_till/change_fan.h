#pragma once

#include "core/game.h"

namespace Pellbrook::ConvenienceStore::Pos {
class ChangeConuter;
}

namespace Pellbrook::Content::StoreTill {

struct ChangeFanFields {
    Ref<ConvenienceStore::Pos::ChangeConuter> _counter;
};

/// Fans the change out on the mat, so that each bill's value shows. The till lays each bill only a finger's breadth
/// beyond the last; this slides the drawn face of every bill that has come to rest there sideways, the whole fan
/// centred on the mat, and leaves the bills themselves where the till put them.
class ChangeFan : public Authored<ChangeFanFields> {
public:
    /// How far apart the faces of `count` bills lie, in metres.
    static float Step(int count);

private:
    void OnLateUpdate() override;
};

} // namespace Pellbrook::Content::StoreTill
