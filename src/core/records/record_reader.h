#pragma once

#include "core/game.h"

#include <iterator>
#include <set>
#include <span>

namespace Pellbrook {

class RecordReader;

/// The names, in their order, between commas.
std::string JoinNames(std::span<const std::string> names);

/// " Did you mean X?" when `word` looks like a misspelling of one of `names`; else nothing.
std::string DidYouMean(std::string_view word, std::span<const std::string> names);

/// One value in a record file. Whatever is wrong with it raises a `ContentError` with the path, the field and the
/// reason.
class RecordValue {
public:
    /// The whole of a file in the content directory; nothing when there is no such file.
    static std::optional<RecordValue> Load(const std::string& relativePath);
    static RecordValue Parse(std::string_view json, std::string path);

    bool IsNull() const;
    [[noreturn]] void Refuse(std::string_view reason) const;

    void ReadInto(bool& field) const;
    void ReadInto(int& field) const;
    void ReadInto(float& field) const;
    void ReadInto(std::string& field) const;
    /// Vectors are lists of numbers.
    void ReadInto(Vec2& field) const;
    void ReadInto(Vec3& field) const;
    /// "#RRGGBB".
    void ReadInto(Color& field) const;
    /// A key of the asset catalogue.
    void ReadInto(ObjectTemplate& field) const;

    /// An enumerator's name.
    template <class E>
        requires std::is_enum_v<E>
    void ReadInto(E& field) const {
        const auto name = As<std::string>();
        const std::optional<E> value = ParseEnum<E>(name);
        if (!value) {
            std::vector<std::string> names;
            std::ranges::transform(EnumValues<E>(), std::back_inserter(names), [](E each) { return EnumName(each); });
            Refuse(fmt::format("\"{}\" is no {}.{} Write one of {}", name, ReadableTypeName(typeid(E)),
                               DidYouMean(name, names), JoinNames(names)));
        }
        field = *value;
    }

    template <class T>
    void ReadInto(std::vector<T>& field) const {
        field.clear();
        for (const RecordValue& item : items()) {
            field.push_back(item.As<T>());
        }
    }

    template <class T>
    void ReadInto(std::optional<T>& field) const {
        field = IsNull() ? std::nullopt : std::optional(As<T>());
    }

    /// A nested record: anything with `void Read(RecordReader&)`.
    template <class T>
        requires requires(T& record, RecordReader& reader) { record.Read(reader); }
    void ReadInto(T& field) const;

    template <class T>
    T As() const {
        T value{};
        ReadInto(value);
        return value;
    }

private:
    friend class RecordReader;
    struct Node;

    RecordValue(std::shared_ptr<const Node> node, std::string path, std::string field);
    std::vector<RecordValue> items() const;
    std::map<std::string, RecordValue> members() const;
    std::vector<float> numbers(std::size_t count) const;

    std::shared_ptr<const Node> _node;
    std::string _path;
    std::string _field;
};

/// The fields of one record. A field that nobody asks for is refused by `Finish`.
class RecordReader {
public:
    explicit RecordReader(RecordValue record);

    template <class T>
    void Required(const std::string& name, T& field) {
        Field(name).ReadInto(field);
    }

    /// Leaves `field` at its default when the record does not have it.
    template <class T>
    void Optional(const std::string& name, T& field) {
        if (Has(name)) {
            Required(name, field);
        }
    }

    /// Also makes `name` known as a field of this kind of record, for the messages about misspelt ones.
    bool Has(const std::string& name) const;
    const RecordValue& Field(const std::string& name);

    /// Refuses the record, for the field `name`, unless `isSound`.
    void Check(bool isSound, const std::string& name, std::string_view reason) const;

    void Finish() const;

private:
    /// What a missing field's name may have been misspelt as: a field of the file that has not been read.
    std::string missingReason(const std::string& name) const;

    RecordValue _record;
    std::map<std::string, RecordValue> _members;
    std::set<std::string> _asked;
    /// Every field that has been asked for, present or not, in the order of asking.
    mutable std::vector<std::string> _known;
};

template <class T>
    requires requires(T& record, RecordReader& reader) { record.Read(reader); }
void RecordValue::ReadInto(T& field) const {
    RecordReader reader(*this);
    field.Read(reader);
    reader.Finish();
}

} // namespace Pellbrook
