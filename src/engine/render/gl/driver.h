#pragma once

namespace Engine::Gl {

/// True when the current context rasterises on the processor rather than on a graphics card.
bool IsSoftwareDriver();

} // namespace Engine::Gl
