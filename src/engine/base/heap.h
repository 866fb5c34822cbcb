#pragma once

namespace Engine {

/// Hands the free pages of the heap back to the system. The allocator keeps them otherwise, also after a level's models
/// are gone; it takes a few milliseconds, so it belongs where a level is loaded.
void ReturnFreeMemory();

} // namespace Engine
