#pragma once

#include <cstdint>

namespace Pellbrook::Nrbf {

inline constexpr std::int32_t MajorVersion = 1;
inline constexpr std::int32_t MinorVersion = 0;

enum class RecordTag : std::uint8_t {
    StreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    BinaryArray = 7,
    TypedPrimitive = 8,
    Reference = 9,
    Null = 10,
    MessageEnd = 11,
    Library = 12,
    PrimitiveArray = 15,
};

enum class TypeTag : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveTag : std::uint8_t { Boolean = 1, Byte = 2, Int32 = 8, Int64 = 9 };

/// The only shape of array in use: one dimension, counted from zero.
inline constexpr std::uint8_t SingleArrayShape = 0;

/// A string's length is written seven bits at a time, lowest first; the top bit says that more follow.
inline constexpr int LengthBitsPerByte = 7;
inline constexpr std::uint8_t LengthContinues = 0x80;

} // namespace Pellbrook::Nrbf
