#pragma once

#include "engine/render/draw_source.h"

#include "core/game.h"

namespace Engine {
class Line;
}

namespace Pellbrook::Content {

struct ScanBeamFields {
    /// The scanner's beam, whose far end is where the light meets the goods.
    Ref<Line> _beam;
    /// Its right axis is the way the stripe runs across the bars.
    ObjectRef _across;
};

/// The red stripe that the scanner's beam throws on whatever it meets, drawn while the beam is. It is drawn from the
/// beam's ends as they stand when the frame is drawn, so it never lags behind them.
class ScanBeamStripe : public Authored<ScanBeamFields, DrawSource> {
public:
    void Draw(DrawQueue& queue) override;
};

} // namespace Pellbrook::Content
