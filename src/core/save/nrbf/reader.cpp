/*
 * Turns an untrusted record stream into one tree of plain values, in two passes. The first walks
 * the records in stream order and files each object, string and array under its id, leaving an id
 * in the parent's slot where a child is a record or a reference. The second starts at the root id
 * from the header and puts the nodes in place of their ids. Two passes are needed because a
 * reference may name a record that comes later. Class layouts are kept by id as well, since later
 * objects of a class give only that id.
 */
#include "core/save/nrbf/byte_reader.h"
#include "core/save/nrbf/value.h"

#include <map>
#include <optional>

namespace Pellbrook::Nrbf {
namespace {

// Far above what any record needs, and low enough that a hostile file costs little stack or memory.
constexpr int MaxDepth = 16;
// Held against three things: a count that the file declares, the slots read in all, and the nodes
// kept.
constexpr std::size_t MaxValues = 1 << 14;
constexpr std::size_t MaxNameLength = 1024;

using Id = std::int32_t;

/// How a member or an item is stored: as a bare primitive, or as a record of its own.
struct StoredType {
    // When set, the value follows bare, with no record tag before it; when empty, a tag has to be
    // read first.
    std::optional<PrimitiveTag> Primitive;
    std::string ClassName;
};

struct ClassLayout {
    std::string Name;
    std::vector<std::string> MemberNames;
    std::vector<StoredType> MemberTypes;
};

/// A value that is complete, or the id of one that may come later in the stream.
using Slot = std::variant<Value, Id>;

/// An object or array whose children are still slots.
struct Node {
    // Already complete for a string or bytes; an object's members have names but empty values, and
    // an array has no items yet.
    Value Shell;
    std::vector<Slot> Children;
};

/// Reads the records into nodes by id, then joins the nodes into a tree.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> stream) : _in(stream) {}

    Value ReadAll() {
        const Id root = readHeader();
        for (RecordTag tag = nextTag(); tag != RecordTag::MessageEnd; tag = nextTag()) {
            readNode(tag, 0);
        }
        if (!_in.AtEnd()) {
            RaiseDamaged("Bytes follow the end of the stored record");
        }
        // Resolving waits for the last record, as the root may refer to one at the very end. Nodes
        // that the root does not reach are dropped.
        return resolve(root, 0);
    }

private:
    Id readHeader() {
        const auto tag = _in.Next<RecordTag>();
        const Id root = _in.Next<Id>();
        _in.Next<Id>(); // the id of the call headers, which a stored object does not have
        if (tag != RecordTag::StreamHeader || _in.Next<std::int32_t>() != MajorVersion ||
            _in.Next<std::int32_t>() != MinorVersion) {
            RaiseDamaged("The file does not start as a stored record");
        }
        return root;
    }

    /// Passes over library names: a record is known by its class name, whichever build wrote it.
    RecordTag nextTag() {
        auto tag = _in.Next<RecordTag>();
        while (tag == RecordTag::Library) {
            _in.Next<Id>();
            _in.String();
            tag = _in.Next<RecordTag>();
        }
        return tag;
    }

    std::string readName() {
        std::string name = _in.String();
        if (name.size() > MaxNameLength) {
            RaiseDamaged("A stored name is {} bytes long", name.size());
        }
        return name;
    }

    std::size_t readValueCount() {
        // A count is refused before anything is read for it, first against the bytes left and then
        // against the cap.
        const std::size_t count = _in.Count();
        if (count > MaxValues) {
            RaiseDamaged("The stored record holds too many values");
        }
        return count;
    }

    Value readPrimitive(PrimitiveTag tag) {
        switch (tag) {
        case PrimitiveTag::Boolean:
            return {_in.Next<std::uint8_t>() != 0};
        case PrimitiveTag::Int32:
            return {_in.Next<std::int32_t>()};
        case PrimitiveTag::Int64:
            return {_in.Next<std::int64_t>()};
        default:
            RaiseDamaged("Unsupported primitive type {} in the stored record", static_cast<int>(tag));
        }
    }

    // Reads the details that go with a type tag. They differ in length, from nothing for a string
    // to a name and a library id for a class, and taking too few or too many would misread all
    // that follows.
    StoredType readType(TypeTag tag) {
        StoredType type;
        switch (tag) {
        case TypeTag::Primitive:
            type.Primitive = _in.Next<PrimitiveTag>();
            return type;
        case TypeTag::PrimitiveArray:
            // The item type is passed over here, as `readBytes` checks the one in the array's own
            // record.
            _in.Next<PrimitiveTag>();
            return type;
        case TypeTag::SystemClass:
            type.ClassName = readName();
            return type;
        case TypeTag::Class:
            type.ClassName = readName();
            _in.Next<Id>();
            return type;
        case TypeTag::String:
        case TypeTag::Object:
        case TypeTag::ObjectArray:
        case TypeTag::StringArray:
            return type;
        }
        RaiseDamaged("Unknown member type {} in the stored record", static_cast<int>(tag));
    }

    Slot readSlot(const StoredType& type, int depth) {
        // Counted over the whole stream, so that many small arrays cannot add up to more than one
        // large one may hold.
        if (++_valueCount > MaxValues) {
            RaiseDamaged("The stored record holds too many values");
        }
        if (type.Primitive) {
            return readPrimitive(*type.Primitive);
        }
        switch (const RecordTag tag = nextTag()) {
        case RecordTag::Null:
            return Value{};
        case RecordTag::TypedPrimitive:
            return readPrimitive(_in.Next<PrimitiveTag>());
        case RecordTag::Reference:
            return _in.Next<Id>();
        default:
            // A record written in place is filed like any other and the slot gets its id, so that
            // `resolve` treats it just as it does a reference.
            return readNode(tag, depth + 1);
        }
    }

    const ClassLayout& readLayout(Id id, bool hasLibrary) {
        ClassLayout layout{.Name = readName()};
        const std::size_t count = readValueCount();
        for (std::size_t index = 0; index < count; ++index) {
            layout.MemberNames.push_back(readName());
        }
        // All the type tags come first and their details after. `Take` steps past the tags at
        // once, so `readType` reads from the details: with tags 0 and 3, the primitive's byte
        // comes next and then the class name.
        for (const std::uint8_t tag : _in.Take(count)) {
            layout.MemberTypes.push_back(readType(static_cast<TypeTag>(tag)));
        }
        if (hasLibrary) {
            _in.Next<Id>();
        }
        const auto [entry, isNew] = _layouts.emplace(id, std::move(layout));
        if (!isNew) {
            RaiseDamaged("The stored record describes class {} twice", id);
        }
        // The reference outlives later additions, as a map does not move its entries; `readObject`
        // holds it while its children may add layouts of their own.
        return entry->second;
    }

    const ClassLayout& knownLayout(Id id) const {
        const auto layout = _layouts.find(id);
        if (layout == _layouts.end()) {
            RaiseDamaged("The stored record uses class {} before describing it", id);
        }
        return layout->second;
    }

    Node readObject(const ClassLayout& layout, int depth) {
        Object object{.ClassName = layout.Name};
        std::vector<Slot> children;
        for (std::size_t index = 0; index < layout.MemberNames.size(); ++index) {
            // Slot and member are added together, since `resolve` pairs them by index.
            children.push_back(readSlot(layout.MemberTypes[index], depth));
            object.Members.push_back({.Name = layout.MemberNames[index]});
        }
        return {{std::move(object)}, std::move(children)};
    }

    Node readArray(int depth) {
        if (_in.Next<std::uint8_t>() != SingleArrayShape || _in.Next<std::int32_t>() != 1) {
            RaiseDamaged("Unsupported shape of array in the stored record");
        }
        const std::size_t count = readValueCount();
        const StoredType type = readType(_in.Next<TypeTag>());
        Node node{.Shell = {Array{.ItemClassName = type.ClassName}}};
        for (std::size_t index = 0; index < count; ++index) {
            node.Children.push_back(readSlot(type, depth));
        }
        return node;
    }

    Node readBytes() {
        const std::size_t count = _in.Count();
        if (_in.Next<PrimitiveTag>() != PrimitiveTag::Byte) {
            RaiseDamaged("Unsupported array of primitives in the stored record");
        }
        const auto bytes = _in.Take(count);
        return {.Shell = {Bytes(bytes.begin(), bytes.end())}};
    }

    Node readNodeBody(RecordTag tag, Id id, int depth) {
        switch (tag) {
        case RecordTag::ClassWithId:
            return readObject(knownLayout(_in.Next<Id>()), depth);
        case RecordTag::SystemClassWithMembersAndTypes:
        case RecordTag::ClassWithMembersAndTypes:
            return readObject(readLayout(id, tag == RecordTag::ClassWithMembersAndTypes), depth);
        case RecordTag::String:
            return {.Shell = {_in.String()}};
        case RecordTag::BinaryArray:
            return readArray(depth);
        case RecordTag::PrimitiveArray:
            return readBytes();
        default:
            RaiseDamaged("Unsupported record type {} in the stored record", static_cast<int>(tag));
        }
    }

    Id readNode(RecordTag tag, int depth) {
        requireShallow(depth);
        if (_nodes.size() >= MaxValues) {
            RaiseDamaged("The stored record holds too many values");
        }
        const Id id = _in.Next<Id>();
        // The body is read before the node is filed, so nested children go in ahead of their
        // parent; when a child takes its parent's id, it is the parent that fails as the
        // duplicate.
        if (!_nodes.emplace(id, readNodeBody(tag, id, depth)).second) {
            RaiseDamaged("The stored record defines object {} twice", id);
        }
        return id;
    }

    /// Each node is used up here, so neither a cycle nor a shared object can make the tree outgrow the file.
    Value resolve(Slot slot, int depth) {
        if (auto* value = std::get_if<Value>(&slot)) {
            return std::move(*value);
        }
        requireShallow(depth);
        // With 1 referring to 2 and 2 back to 1, the second look for 1 finds nothing and raises.
        // The extracted entry owns the node while its children are resolved.
        auto entry = _nodes.extract(std::get<Id>(slot));
        if (!entry) {
            RaiseDamaged("The stored record refers to object {}, which is missing or already used", std::get<Id>(slot));
        }
        Node& node = entry.mapped();
        for (std::size_t index = 0; index < node.Children.size(); ++index) {
            Value child = resolve(std::move(node.Children[index]), depth + 1);
            if (auto* object = std::get_if<Object>(&node.Shell.Content)) {
                object->Members[index].Value = std::move(child);
            } else {
                std::get<Array>(node.Shell.Content).Items.push_back(std::move(child));
            }
        }
        return std::move(node.Shell);
    }

    // Depth 16 passes and 17 raises. Reading and resolving each check it: a chain of top-level
    // records linked by references is read at depth 0 throughout and grows deep only in `resolve`.
    static void requireShallow(int depth) {
        if (depth > MaxDepth) {
            RaiseDamaged("The stored record is nested too deeply");
        }
    }

    ByteReader _in;
    std::map<Id, ClassLayout> _layouts;
    std::map<Id, Node> _nodes;
    std::size_t _valueCount = 0;
};

} // namespace

Value Read(std::span<const std::uint8_t> stream) {
    return Reader(stream).ReadAll();
}

} // namespace Pellbrook::Nrbf
