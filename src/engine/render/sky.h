#pragma once

#include "engine/math/color.h"
#include "engine/render/enlisted.h"

namespace Engine {

struct SkyFields {
    Color _zenith = Color::Hex(0x4FB4F7);
};

/// While it is live, the background rises from the haze at the horizon to this colour.
class Sky : public Authored<SkyFields, Enlisted<Sky>> {
public:
    Color Zenith() const { return _zenith; }
};

} // namespace Engine
