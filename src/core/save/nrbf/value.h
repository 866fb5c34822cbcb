#pragma once

#include "core/save/save_errors.h"

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

/// The part of the MS-NRBF stream format that save records need. A stream is read into plain values and nothing
/// else: no class that a file names is ever built here.
namespace Pellbrook::Nrbf {

using Bytes = std::vector<std::uint8_t>;
using Null = std::monostate;

struct Member;
struct Value;

struct Object {
    std::string ClassName;
    std::vector<Member> Members;
    /// A value type (an enumeration) is written where it is used, any other object after the one that refers to it.
    bool IsValueType = false;

    /// Raises `DamagedSaveError` when there is no such member.
    const Value& Get(std::string_view name) const;
};

struct Array {
    std::string ItemClassName;
    std::vector<Value> Items;
};

struct Value {
    std::variant<Null, bool, std::int32_t, std::int64_t, std::string, Bytes, Object, Array> Content;

    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(Content);
    }

    /// Raises `DamagedSaveError` when the value is of another type.
    template <class T>
    const T& As() const {
        if (!Is<T>()) {
            RaiseDamaged("A stored value has the wrong type");
        }
        return std::get<T>(Content);
    }
};

struct Member {
    std::string Name;
    Nrbf::Value Value;
};

/// Reads a whole stream. Anything malformed, oversized, too deep or cyclic raises `DamagedSaveError`.
Value Read(std::span<const std::uint8_t> stream);

/// Writes an object or a string. Classes outside "System." are said to come from `libraryName`.
Bytes Write(const Value& root, std::string_view libraryName);

} // namespace Pellbrook::Nrbf
