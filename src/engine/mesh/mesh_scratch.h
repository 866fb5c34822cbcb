#pragma once

namespace Engine {

/// Has the mesh optimiser take its working memory from a block kept by each thread rather than from the heap. The
/// threads that share out a model's building would otherwise queue on the heap's one lock for every call, which asks
/// for and frees several arrays. What does not fit in the block comes from the heap as before. Call it before any call
/// into the optimiser; calling it again does nothing.
void UseMeshScratch();

} // namespace Engine
