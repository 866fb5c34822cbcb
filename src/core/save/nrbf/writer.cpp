/*
 * Writes a value tree as the record stream that `Read` takes in. A queue that begins with the root
 * drives the work: the node at its front is written, and each child either goes inside that record
 * or gets an id, is referred to, and is queued to follow later. One counter hands out the ids of
 * nodes and of the library, and the first object of a class carries the layout that later ones
 * refer to. The queue holds pointers into the tree, so the tree must stay unchanged until the
 * write ends.
 */
#include "core/save/nrbf/tags.h"
#include "core/save/nrbf/value.h"

#include <deque>
#include <map>
#include <optional>

namespace Pellbrook::Nrbf {
namespace {

using Id = std::int32_t;

// Named in the header as the root. The counter starts here, so the next id given out is 2.
constexpr Id RootId = 1;
constexpr Id NoHeaders = -1;

bool isSystemClass(std::string_view name) {
    return name.starts_with("System.");
}

std::optional<PrimitiveTag> primitiveTag(const Value& value) {
    if (value.Is<bool>()) {
        return PrimitiveTag::Boolean;
    }
    if (value.Is<std::int32_t>()) {
        return PrimitiveTag::Int32;
    }
    if (value.Is<std::int64_t>()) {
        return PrimitiveTag::Int64;
    }
    return std::nullopt;
}

std::string className(const Value& value) {
    return value.Is<Array>() ? value.As<Array>().ItemClassName + "[]" : value.As<Object>().ClassName;
}

TypeTag classTag(std::string_view name) {
    return isSystemClass(name) ? TypeTag::SystemClass : TypeTag::Class;
}

TypeTag typeTag(const Value& value) {
    if (primitiveTag(value)) {
        return TypeTag::Primitive;
    }
    if (value.Is<Null>()) {
        // A null shows no type of its own; declared as a plain object, its slot takes a record
        // tag, which `RecordTag::Null` then fills.
        return TypeTag::Object;
    }
    if (value.Is<std::string>()) {
        return TypeTag::String;
    }
    return value.Is<Bytes>() ? TypeTag::PrimitiveArray : classTag(className(value));
}

class Writer {
public:
    Bytes WriteAll(const Value& root, std::string_view libraryName) {
        put(RecordTag::StreamHeader, RootId, NoHeaders, MajorVersion, MinorVersion);
        if (typeTag(root) == TypeTag::Class) {
            _libraryId = ++_lastId;
            put(RecordTag::Library, _libraryId);
            putString(libraryName);
        }
        // The front entry stays in place while its node is written and children join behind it, so
        // nodes go out in the order they were referred to.
        for (_waiting.emplace_back(RootId, &root); !_waiting.empty(); _waiting.pop_front()) {
            putNode(_waiting.front().first, *_waiting.front().second);
        }
        put(RecordTag::MessageEnd);
        return std::move(_out);
    }

private:
    /// Integers and tags, little-endian, each in its own size.
    template <class... Fields>
    void put(Fields... fields) {
        (putBits(static_cast<std::uint64_t>(fields), sizeof(Fields)), ...);
    }

    // A negative field arrives sign-extended and only its low bytes are kept: -1 as an `Id` gives
    // four bytes of 0xFF.
    void putBits(std::uint64_t bits, std::size_t byteCount) {
        for (std::size_t index = 0; index < byteCount; ++index) {
            _out.push_back(static_cast<std::uint8_t>(bits >> (8 * index)));
        }
    }

    void putCount(std::size_t count) { put(static_cast<std::int32_t>(count)); }

    void putString(std::string_view text) {
        std::size_t length = text.size();
        // A length of 300 goes out as 0xAC 0x02: the low seven bits, 0x2C, with the top bit set,
        // then 300 >> 7 = 2.
        for (; length >= LengthContinues; length >>= LengthBitsPerByte) {
            put(static_cast<std::uint8_t>(length | LengthContinues));
        }
        put(static_cast<std::uint8_t>(length));
        _out.insert(_out.end(), text.begin(), text.end());
    }

    void putClassName(std::string_view name) {
        putString(name);
        if (!isSystemClass(name)) {
            put(_libraryId);
        }
    }

    void putTypeDetails(const Value& value) {
        if (const auto primitive = primitiveTag(value)) {
            put(*primitive);
        } else if (value.Is<Bytes>()) {
            put(PrimitiveTag::Byte);
        } else if (value.Is<Object>() || value.Is<Array>()) {
            putClassName(className(value));
        }
    }

    void putLayout(Id id, const Object& object) {
        const bool isSystem = isSystemClass(object.ClassName);
        put(isSystem ? RecordTag::SystemClassWithMembersAndTypes : RecordTag::ClassWithMembersAndTypes, id);
        putString(object.ClassName);
        putCount(object.Members.size());
        for (const Member& member : object.Members) {
            putString(member.Name);
        }
        // The tags of all members precede the details of any, the order in which `readLayout`
        // takes them, so these two loops cannot be joined.
        for (const Member& member : object.Members) {
            put(typeTag(member.Value));
        }
        for (const Member& member : object.Members) {
            putTypeDetails(member.Value);
        }
        if (!isSystem) {
            put(_libraryId);
        }
    }

    void putObject(Id id, const Object& object) {
        // Later objects of a class write no names or types, so they need the same members as the
        // first, in the same order and of the same kinds.
        if (const auto [layout, isNew] = _layoutIds.emplace(object.ClassName, id); isNew) {
            putLayout(id, object);
        } else {
            put(RecordTag::ClassWithId, id, layout->second);
        }
        for (const Member& member : object.Members) {
            putChild(member.Value);
        }
    }

    void putArray(Id id, const Array& array) {
        constexpr std::int32_t Rank = 1;
        put(RecordTag::BinaryArray, id, SingleArrayShape, Rank);
        putCount(array.Items.size());
        // Items are declared by class, so they must not be bare primitives: `putChild` writes
        // those without the record tag that a reader expects here.
        put(classTag(array.ItemClassName));
        putClassName(array.ItemClassName);
        for (const Value& item : array.Items) {
            putChild(item);
        }
    }

    void putNode(Id id, const Value& value) {
        if (const auto* text = std::get_if<std::string>(&value.Content)) {
            put(RecordTag::String, id);
            putString(*text);
        } else if (const auto* bytes = std::get_if<Bytes>(&value.Content)) {
            put(RecordTag::PrimitiveArray, id);
            putCount(bytes->size());
            put(PrimitiveTag::Byte);
            _out.insert(_out.end(), bytes->begin(), bytes->end());
        } else if (value.Is<Array>()) {
            putArray(id, value.As<Array>());
        } else {
            putObject(id, value.As<Object>());
        }
    }

    void putChild(const Value& value) {
        if (value.Is<Null>()) {
            put(RecordTag::Null);
        } else if (value.Is<bool>()) {
            // A bare value has no tag; the type declared in the layout alone tells a reader how
            // many bytes to take.
            put(value.As<bool>());
        } else if (value.Is<std::int32_t>()) {
            put(value.As<std::int32_t>());
        } else if (value.Is<std::int64_t>()) {
            put(value.As<std::int64_t>());
        } else if (value.Is<std::string>()) {
            putNode(++_lastId, value);
        } else if (value.Is<Object>() && value.As<Object>().IsValueType) {
            // The counter still moves up, so the number is not used again: from 4 it goes to 5,
            // and -5 is written.
            putNode(-++_lastId, value); // nothing can refer to a negative id
        } else {
            _waiting.emplace_back(++_lastId, &value);
            put(RecordTag::Reference, _lastId);
        }
    }

    Bytes _out;
    Id _lastId = RootId;
    Id _libraryId = 0;
    std::map<std::string, Id> _layoutIds;
    std::deque<std::pair<Id, const Value*>> _waiting;
};

} // namespace

Bytes Write(const Value& root, std::string_view libraryName) {
    return Writer().WriteAll(root, libraryName);
}

} // namespace Pellbrook::Nrbf
