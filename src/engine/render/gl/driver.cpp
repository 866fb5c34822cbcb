/*
 * Recognises a software rasteriser by how its renderer name begins; no name means false.
 */
#include "engine/render/gl/driver.h"

#include <GLES3/gl3.h>

namespace Engine::Gl {

bool IsSoftwareDriver() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name != nullptr && std::string_view(name).starts_with("llvmpipe");
}

} // namespace Engine::Gl
