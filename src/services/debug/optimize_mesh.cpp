#include "services/debug/optimize_mesh.h"

#ifdef PELLBROOK_DEBUG_TOOLS

#include "engine/mesh/simplify.h"
#include "services/debug/debug_keys.h"

namespace Pellbrook {
namespace {

constexpr char SimplifyKey = 'o';
/// As a share of the mesh's size: so large that the number of triangles alone decides.
constexpr float AllowedError = 1;

} // namespace

void OptimizeMesh::OnFirstFrame() {
    _renderer = Object()->Get<MeshRenderer>();
    _mesh = _renderer->GetMesh();
    Service<DebugKeys>().LetterPressed.Subscribe(this, [this](char letter) {
        if (letter == SimplifyKey && IsLive() && _mesh && _mesh->TriangleCount() > 0) {
            _renderer->SetMesh(Share(Simplified(*_mesh, _quality, AllowedError)));
        }
    });
}

} // namespace Pellbrook

#endif
