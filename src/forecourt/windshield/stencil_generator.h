#pragma once

#include "core/game.h"

namespace Pellbrook::CarWindshieldClean {

struct StencilGeneratorFields {
    ObjectTemplate _stencilPrefab;
    /// Where the stencils are made; the level clears it at its end.
    ObjectRef _parent;
};

/// A surface on which the water leaves wet marks.
class StencilGenerator : public Authored<StencilGeneratorFields> {
public:
    /// Where the last mark was left.
    Vec3 LastEmmitPosition{};

    /// Leaves a mark at `position`, upright in the world, with `subInstance` beside it when there is one.
    void GenerateStencil(Vec3 position, const ObjectTemplate& subInstance);
    /// Removes every mark.
    void ClearStencil();

    int StencilCount() const { return _parent->ChildCount(); }
};

} // namespace Pellbrook::CarWindshieldClean
