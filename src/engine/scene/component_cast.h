#pragma once

#include "engine/scene/component.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Engine {

namespace Detail {

/// Remembers, for each class of component, a number found once for that class. A small table that is searched by the
/// address of the class's type, as a cast is asked hundreds of times a frame, and a hashed map spent more time finding
/// its bucket than the cast it stood for.
class ComponentClassTable {
public:
    static constexpr std::ptrdiff_t NotA = std::numeric_limits<std::ptrdiff_t>::min();

    /// The number remembered for that class, worked out by `find` the first time it is asked.
    template <class Find>
    std::ptrdiff_t Get(const std::type_info* type, Find find) {
        for (std::size_t index = start(type);; index = (index + 1) & (_entries.size() - 1)) {
            Entry& entry = _entries[index];
            if (entry.Type == type) {
                return entry.Value;
            }
            if (!entry.Type) {
                const std::ptrdiff_t value = find();
                entry = {type, value};
                if (++_count * 2 > _entries.size()) {
                    grow();
                }
                return value;
            }
        }
    }

private:
    struct Entry {
        const std::type_info* Type = nullptr;
        std::ptrdiff_t Value = NotA;
    };

    static constexpr std::size_t FirstSize = 32;

    std::size_t start(const std::type_info* type) const {
        // Fibonacci hashing of the address: its low bits are the same for every type.
        constexpr std::uint64_t Spread = 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(type) * Spread) >> 40) &
               (_entries.size() - 1);
    }

    void grow() {
        std::vector<Entry> old = std::exchange(_entries, std::vector<Entry>(_entries.size() * 2));
        for (const Entry& entry : old) {
            if (entry.Type) {
                std::size_t index = start(entry.Type);
                while (_entries[index].Type) {
                    index = (index + 1) & (_entries.size() - 1);
                }
                _entries[index] = entry;
            }
        }
    }

    std::vector<Entry> _entries = std::vector<Entry>(FirstSize);
    std::size_t _count = 0;
};

} // namespace Detail

/// The component as a `T` (a component class or an interface), or null; the same as a `dynamic_cast`. That cast walks
/// the class tree, comparing the classes' names, every time, and the scene asks the same few casts of the same few
/// classes all the time: so where the `T` lies within each class of component is found once and remembered.
template <class T>
T* ComponentAs(Component* component) {
    if (!component) {
        return nullptr;
    }
    constexpr std::ptrdiff_t NotA = Detail::ComponentClassTable::NotA;
    thread_local Detail::ComponentClassTable offsets;
    const std::ptrdiff_t offset = offsets.Get(&typeid(*component), [component] {
        T* cast = dynamic_cast<T*>(component);
        return cast ? reinterpret_cast<std::byte*>(cast) - reinterpret_cast<std::byte*>(component) : NotA;
    });
    return offset == NotA ? nullptr : reinterpret_cast<T*>(reinterpret_cast<std::byte*>(component) + offset);
}

} // namespace Engine
