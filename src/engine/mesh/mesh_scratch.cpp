#include "engine/mesh/mesh_scratch.h"

#include <meshoptimizer.h>

#include <cstddef>
#include <memory>
#include <mutex>
#include <new>

namespace Engine {
namespace {

/// Enough for ordering a run, and for most parts of a figure.
constexpr std::size_t ScratchBytes = std::size_t{256} << 10;
constexpr std::size_t Alignment = alignof(std::max_align_t);

/// The optimiser frees what it asked for in the opposite order, so its blocks are taken from the top of a stack and
/// given back to it there.
class Scratch {
public:
    void* Take(std::size_t bytes) {
        const std::size_t rounded = (bytes + Alignment - 1) / Alignment * Alignment;
        if (!_block) {
            _block = std::make_unique<std::byte[]>(ScratchBytes);
        }
        if (rounded > ScratchBytes - _used) {
            return ::operator new(bytes);
        }
        void* const taken = _block.get() + _used;
        _used += rounded;
        return taken;
    }

    void Give(void* memory) {
        auto* const bytes = static_cast<std::byte*>(memory);
        if (_block && bytes >= _block.get() && bytes < _block.get() + ScratchBytes) {
            _used = static_cast<std::size_t>(bytes - _block.get());
        } else {
            ::operator delete(memory);
        }
    }

private:
    std::unique_ptr<std::byte[]> _block;
    std::size_t _used = 0;
};

thread_local Scratch scratch;

void* take(std::size_t bytes) {
    return scratch.Take(bytes);
}

/// A block that the heap gave, before the scratch was in use, goes back to the heap.
void give(void* memory) {
    scratch.Give(memory);
}

} // namespace

void UseMeshScratch() {
    static std::once_flag once;
    std::call_once(once, [] { meshopt_setAllocator(take, give); });
}

} // namespace Engine
