/*
 * Turns JSON into typed fields and raises a `ContentError` for whatever does not fit. A
 * `RecordValue` holds one JSON value together with its path and field name, and its `ReadInto`
 * overloads check the kind of value before they assign it. A nested record goes through a
 * `RecordReader`, which splits the value into members, hands them out by name and notes which were
 * read. `Finish` has to come after all the reading, because it refuses a member that nobody has
 * read by then.
 */
#include "core/records/record_reader.h"

#include "engine/assets/assets.h"
#include "engine/base/spelling.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace Pellbrook {

// Defined here, so the header gets by without the JSON library; a `RecordValue` reaches it only
// through a `shared_ptr`.
struct RecordValue::Node {
    nlohmann::json Json;
};

namespace {

// Path "a.json" and field "waves[2].speed" give "a.json: waves[2].speed: must be a number". The
// root has an empty field, which drops that part: "a.json: must be a record".
[[noreturn]] void refuse(const std::string& path, const std::string& field, std::string_view reason) {
    throw ContentError(fmt::format("{}: {}{}{}", path, field, field.empty() ? "" : ": ", reason));
}

std::string memberName(const std::string& record, const std::string& name) {
    return record.empty() ? name : record + "." + name;
}

} // namespace

std::string JoinNames(std::span<const std::string> names) {
    std::string joined;
    for (const std::string& name : names) {
        joined += (joined.empty() ? "" : ", ") + name;
    }
    return joined;
}

std::string DidYouMean(std::string_view word, std::span<const std::string> names) {
    const std::optional<std::string> nearest = NearestSpelling(word, names);
    return nearest ? fmt::format(" Did you mean {}?", *nearest) : "";
}

RecordValue::RecordValue(std::shared_ptr<const Node> node, std::string path, std::string field)
    : _node(std::move(node)), _path(std::move(path)), _field(std::move(field)) {}

std::optional<RecordValue> RecordValue::Load(const std::string& relativePath) {
    const std::optional<std::string> text = Assets::ReadText(relativePath);
    return text ? std::optional(Parse(*text, Assets::PathOf(relativePath))) : std::nullopt;
}

RecordValue RecordValue::Parse(std::string_view json, std::string path) {
    try {
        // `path` is copied and not moved, because the handler below still needs it for its
        // message.
        return {std::make_shared<Node>(nlohmann::json::parse(json)), path, ""};
    } catch (const nlohmann::json::exception& error) {
        // The message goes on to quote the file, which may hold the publisher's keys.
        const std::string_view reason = error.what();
        // Without the marker `find` gives `npos`, and `substr` then keeps the whole message.
        refuse(path, "", reason.substr(0, reason.find("; last read")));
    }
}

bool RecordValue::IsNull() const {
    return _node->Json.is_null();
}

void RecordValue::Refuse(std::string_view reason) const {
    refuse(_path, _field, reason);
}

void RecordValue::ReadInto(bool& field) const {
    if (!_node->Json.is_boolean()) {
        Refuse("must be true or false");
    }
    field = _node->Json.get<bool>();
}

void RecordValue::ReadInto(int& field) const {
    // 3.0 is refused too, since the parser holds it as a floating-point number. A double holds
    // every 32-bit integer exactly, so the comparison is exact there, and 2147483648 is refused
    // before `get<int>` could narrow it.
    if (!_node->Json.is_number_integer() || std::abs(_node->Json.get<double>()) > std::numeric_limits<int>::max()) {
        Refuse("must be a whole number of 32 bits");
    }
    field = _node->Json.get<int>();
}

void RecordValue::ReadInto(float& field) const {
    // Whole numbers pass as well, so 3 is read as 3.0. A value such as 1e39 fits a double but no
    // float and is refused.
    if (!_node->Json.is_number() || std::abs(_node->Json.get<double>()) > std::numeric_limits<float>::max()) {
        Refuse("must be a number");
    }
    field = _node->Json.get<float>();
}

void RecordValue::ReadInto(std::string& field) const {
    if (!_node->Json.is_string()) {
        Refuse("must be a text");
    }
    field = _node->Json.get<std::string>();
}

void RecordValue::ReadInto(Vec2& field) const {
    const std::vector<float> values = numbers(2);
    field = {values[0], values[1]};
}

void RecordValue::ReadInto(Vec3& field) const {
    const std::vector<float> values = numbers(3);
    field = {values[0], values[1], values[2]};
}

void RecordValue::ReadInto(Color& field) const {
    const auto text = As<std::string>();
    const char* const end = text.data() + text.size();
    std::uint32_t rgb = 0;
    // The length is tested first, so `text[0]` exists when it is read. `from_chars` stops at the
    // first character that is no hex digit: "#12G456" ends short of `end` and is refused. Six
    // digits cannot overflow 32 bits.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
        Refuse("must be a colour written as #RRGGBB");
    }
    field = Color::Hex(rgb);
}

void RecordValue::ReadInto(ObjectTemplate& field) const {
    const auto key = As<std::string>();
    const AssetHandle<ObjectTemplate> found = Assets::Load<ObjectTemplate>(key);
    if (!found) {
        Refuse(fmt::format("no template has the key \"{}\"", key));
    }
    field = *found;
}

std::vector<RecordValue> RecordValue::items() const {
    if (!_node->Json.is_array()) {
        Refuse("must be a list");
    }
    std::vector<RecordValue> items;
    for (const nlohmann::json& item : _node->Json) {
        // `items.size()` is still the count before this push, so it is the item's index: the first
        // item of "waves" is named "waves[0]". The item gets its own copy of the JSON and does not
        // depend on this value staying alive.
        items.push_back({std::make_shared<Node>(item), _path, fmt::format("{}[{}]", _field, items.size())});
    }
    return items;
}

std::map<std::string, RecordValue> RecordValue::members() const {
    if (!_node->Json.is_object()) {
        Refuse("must be a record");
    }
    std::map<std::string, RecordValue> members;
    for (const auto& [name, value] : _node->Json.items()) {
        members.emplace(name, RecordValue(std::make_shared<Node>(value), _path, memberName(_field, name)));
    }
    return members;
}

std::vector<float> RecordValue::numbers(std::size_t count) const {
    // The items are read before they are counted, so a text among the numbers is refused under its
    // own name, such as "size[1]".
    auto values = As<std::vector<float>>();
    if (values.size() != count) {
        Refuse(fmt::format("must be a list of {} numbers", count));
    }
    return values;
}

// `_members` is built from `_record`, as the parameter has been moved from by then. `_record` must
// therefore stay declared before `_members`.
RecordReader::RecordReader(RecordValue record) : _record(std::move(record)), _members(_record.members()) {}

bool RecordReader::Has(const std::string& name) const {
    if (std::ranges::find(_known, name) == _known.end()) {
        _known.push_back(name);
    }
    return _members.contains(name);
}

const RecordValue& RecordReader::Field(const std::string& name) {
    if (!Has(name)) {
        // `Check` raises here, so `at` below is only reached with a name that the record has.
        Check(false, name, missingReason(name));
    }
    // Only this line marks a member as read; `Has` alone does not, and `Finish` looks at `_asked`.
    _asked.insert(name);
    return _members.at(name);
}

std::string RecordReader::missingReason(const std::string& name) const {
    std::vector<std::string> unread;
    for (const auto& [member, value] : _members) {
        // A member that was already asked for by its own name is a proper field, so it is no
        // candidate for a misspelling.
        if (!_asked.contains(member) && std::ranges::find(_known, member) == _known.end()) {
            unread.push_back(member);
        }
    }
    const std::optional<std::string> misspelt = NearestSpelling(name, unread);
    return misspelt
               ? fmt::format("is missing. The record has \"{}\": if that is meant, write it \"{}\"", *misspelt, name)
               : "is missing";
}

void RecordReader::Check(bool isSound, const std::string& name, std::string_view reason) const {
    if (!isSound) {
        refuse(_record._path, memberName(_record._field, name), reason);
    }
}

void RecordReader::Finish() const {
    for (const auto& [name, value] : _members) {
        // An optional field that the file misspells keeps its default without a word while
        // reading; the misspelt member is caught here. The map is sorted, so the first unread name
        // in that order is the one reported.
        if (!_asked.contains(name)) {
            Check(false, name,
                  fmt::format("is not a field of this record.{} Its fields are {}", DidYouMean(name, _known),
                              JoinNames(_known)));
        }
    }
}

} // namespace Pellbrook
