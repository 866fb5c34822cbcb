#pragma once

#ifdef PELLBROOK_DEBUG_TOOLS

#include "core/game.h"
#include "engine/render/mesh_renderer.h"

namespace Pellbrook {

struct OptimizeMeshFields {
    float _quality = 0.5f; ///< The share of the triangles to keep, in 0..1.
};

/// For trying out a model with fewer triangles: the key O shows a simplified copy of its object's original mesh.
class OptimizeMesh : public Authored<OptimizeMeshFields> {
private:
    void OnFirstFrame() override;

    Ref<MeshRenderer> _renderer;
    MeshPtr _mesh;
};

} // namespace Pellbrook

#endif
