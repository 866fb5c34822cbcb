#pragma once

#include "core/save/nrbf/tags.h"
#include "core/save/save_errors.h"

#include <span>
#include <string>

namespace Pellbrook::Nrbf {

/// Reads little-endian fields off the front of untrusted bytes; running past their end raises `DamagedSaveError`.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : _rest(bytes) {}

    bool AtEnd() const { return _rest.empty(); }

    std::span<const std::uint8_t> Take(std::size_t count) {
        requireLeft(count);
        const auto taken = _rest.first(count);
        _rest = _rest.subspan(count);
        return taken;
    }

    /// An integer, or an enumeration of its size.
    template <class T>
    T Next() {
        std::uint64_t bits = 0;
        int shift = 0;
        for (const std::uint8_t byte : Take(sizeof(T))) {
            bits |= std::uint64_t{byte} << shift;
            shift += 8;
        }
        return static_cast<T>(bits);
    }

    /// A number of things that follow, each of which takes at least a byte.
    std::size_t Count() {
        const std::size_t count = Next<std::uint32_t>();
        requireLeft(count);
        return count;
    }

    std::string String() {
        constexpr int MaxLengthBits = 5 * LengthBitsPerByte;
        std::size_t length = 0;
        for (int shift = 0; shift < MaxLengthBits; shift += LengthBitsPerByte) {
            const auto byte = Next<std::uint8_t>();
            length |= static_cast<std::size_t>(byte & ~LengthContinues) << shift;
            if ((byte & LengthContinues) == 0) {
                const auto text = Take(length);
                return {text.begin(), text.end()};
            }
        }
        RaiseDamaged("A stored text has a malformed length");
    }

private:
    void requireLeft(std::size_t count) const {
        if (count > _rest.size()) {
            RaiseDamaged("The stored record is cut short: {} bytes wanted, {} left", count, _rest.size());
        }
    }

    std::span<const std::uint8_t> _rest;
};

} // namespace Pellbrook::Nrbf
