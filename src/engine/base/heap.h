#pragma once

namespace Engine {

/// Hands the free pages of the heap back to the system. The allocator keeps them otherwise, also after a level's models
/// are gone; it takes a few milliseconds, so it belongs where a level is loaded.
void ReturnFreeMemory();

/// Has every thread take its memory from one heap. Models are built on workers as well as on the main thread, and the
/// allocator gives each thread a heap of its own by default, whose free pages no other thread reuses: over 100 days
/// of play the resident memory then rose from 268 to 308 MB, against 256 to 267 MB with one heap, and no slower.
/// Call it before any other thread starts.
void ShareOneHeap();

} // namespace Engine
