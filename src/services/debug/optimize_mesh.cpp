#include "services/debug/optimize_mesh.h"

#ifdef PELLBROOK_DEBUG_TOOLS

#include "services/debug/debug_keys.h"

#include <meshoptimizer.h>

namespace Pellbrook {
namespace {

constexpr char SimplifyKey = 'o';
/// As a share of the mesh's size: so large that the number of triangles alone decides.
constexpr float AllowedError = 1;

std::vector<std::uint32_t> simplifiedIndices(const Mesh& mesh, std::span<const std::uint32_t> indices, float quality) {
    const auto triangles = static_cast<std::size_t>(static_cast<float>(indices.size()) / 3 * quality);
    std::vector<std::uint32_t> kept(indices.size());
    kept.resize(meshopt_simplify(kept.data(), indices.data(), indices.size(), &mesh.Vertices.front().Position.x,
                                 mesh.Vertices.size(), sizeof(Vertex), std::min(triangles * 3, indices.size()),
                                 AllowedError, /*options=*/0, nullptr));
    return kept;
}

Mesh simplified(const Mesh& mesh, float quality) {
    Mesh result{.Vertices = mesh.Vertices};
    for (std::size_t subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
        if (subMesh > 0) {
            result.SubMeshStarts.push_back(static_cast<std::uint32_t>(result.Indices.size()));
        }
        std::ranges::copy(simplifiedIndices(mesh, mesh.SubMesh(subMesh), quality), std::back_inserter(result.Indices));
    }
    return result;
}

} // namespace

void OptimizeMesh::OnFirstFrame() {
    _renderer = Object()->Get<MeshRenderer>();
    _mesh = _renderer->GetMesh();
    Service<DebugKeys>().LetterPressed.Subscribe(this, [this](char letter) {
        if (letter == SimplifyKey && IsLive() && _mesh && _mesh->TriangleCount() > 0) {
            _renderer->SetMesh(Share(simplified(*_mesh, std::clamp(_quality, 0.0f, 1.0f))));
        }
    });
}

} // namespace Pellbrook

#endif
