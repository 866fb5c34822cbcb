#pragma once

#include "engine/render/gl/program.h"

namespace Engine::Gl::Shaders {

/// For `DrawWholeTarget`. It hands on `vUv`, and lies behind everything else.
inline constexpr std::string_view WholeTarget = R"(
out vec2 vUv;
void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
}
)";

/// Meshes. Options: LIT, TEXTURED, BLENDED, CUTOUT, TWO_SIDED.
ProgramSet Surfaces();

/// Plain lit meshes that are small on the screen: the same light, worked out only at the vertices.
ProgramSet DistantSurfaces();

} // namespace Engine::Gl::Shaders
