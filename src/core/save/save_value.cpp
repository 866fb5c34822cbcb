/*
 * Maps save values to NRBF objects and back. Going out, `Serialize` picks a `storeRoot` by the
 * type held, and a record's fields pass through `store` one by one. Coming in, `Deserialize` picks
 * the type by the stored class name, and `loadRecord` fills a new record through the matching
 * `load` and then lets it check itself. Both directions walk the same `VisitStoredFields`, so each
 * `store` needs a `load` that reads its layout.
 */
#include "core/save/save_value.h"

#include "core/save/analytics_data.h"
#include "core/save/nrbf/value.h"
#include "core/save/player_data.h"
#include "core/save/signboard_data.h"
#include "core/save/tutorial_data.h"

#include <bit>

namespace Pellbrook {
namespace {

using FReward::FRewardType;
using Nrbf::Value;
using Signboard::SignboardData;

// These names are in players' files: they must never change.
constexpr std::string_view LibraryName = "Pellbrook, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr const char* BooleanClass = "System.Boolean";
constexpr const char* RewardClass = "Pellbrook.FReward.FRewardType";

/// The list's name goes on with the name of a library, which differs between writers.
std::string rewardListClassStart() {
    return fmt::format("System.Collections.Generic.List`1[[{}, ", RewardClass);
}

// The general case, for fields that the stream holds as they are. Types with another layout get
// overloads, which must stand above `storeRoot` and `loadRecord` to be found from there.
template <class Field>
Value store(const Field& field) {
    return {field};
}

template <class Field>
void load(const Value& stored, Field& field) {
    field = stored.As<Field>();
}

// Absent bytes become a null, which the `load` below turns back into `nullopt`.
Value store(const std::optional<Nrbf::Bytes>& bytes) {
    return bytes ? Value{*bytes} : Value{};
}

void load(const Value& stored, std::optional<Nrbf::Bytes>& bytes) {
    bytes = stored.Is<Nrbf::Null>() ? std::nullopt : std::optional(stored.As<Nrbf::Bytes>());
}

/// A list is stored as a growing array: its items with their spare capacity, its size and a count of changes.
Value store(const std::vector<FRewardType>& rewards) {
    constexpr std::size_t FirstCapacity = 4;
    // The capacity is 0 for an empty list, otherwise a power of two of at least 4: 3 rewards give
    // 4 slots, 5 give 8.
    const std::size_t capacity = rewards.empty() ? 0 : std::max(FirstCapacity, std::bit_ceil(rewards.size()));
    Nrbf::Array items{.ItemClassName = RewardClass};
    for (std::size_t index = 0; index < capacity; ++index) {
        // Slots past the last reward are filled with `None`. They are never read back as rewards,
        // because loading stops at `_size`.
        const auto number = static_cast<std::int32_t>(index < rewards.size() ? rewards[index] : FRewardType::None);
        items.Items.push_back({Nrbf::Object{RewardClass, {{"value__", {number}}}, true}});
    }
    const auto size = static_cast<std::int32_t>(rewards.size());
    return {Nrbf::Object{fmt::format("{}{}]]", rewardListClassStart(), LibraryName),
                         {{"_items", {items}}, {"_size", {size}}, {"_version", {size}}}}};
}

// Appends to `rewards`, so the list must start empty, as it does in the new record that
// `loadRecord` makes. A stored null leaves it empty.
void load(const Value& stored, std::vector<FRewardType>& rewards) {
    if (stored.Is<Nrbf::Null>()) {
        return;
    }
    const auto& list = stored.As<Nrbf::Object>();
    const auto& items = list.Get("_items").As<Nrbf::Array>().Items;
    const auto size = list.Get("_size").As<std::int32_t>();
    // The size must be checked before `first(size)` below, which is undefined past the end of the
    // items; a negative size would turn into a huge one. The class name is compared only up to the
    // library name.
    if (!list.ClassName.starts_with(rewardListClassStart()) || size < 0 || size > std::ssize(items)) {
        RaiseDamaged("The stored list of rewards is malformed");
    }
    for (const Value& item : std::span(items).first(size)) {
        // The cast takes any number. Unknown and repeated rewards are refused later, by
        // `PlayerData::OnLoaded`.
        rewards.push_back(static_cast<FRewardType>(item.As<Nrbf::Object>().Get("value__").As<std::int32_t>()));
    }
}

Value storeRoot(bool flag) {
    return {Nrbf::Object{BooleanClass, {{"m_value", {flag}}}}};
}

Value storeRoot(const std::string& text) {
    return {text};
}

// Members are written in the order in which the record visits its fields. The pointer is followed
// unchecked, so it must not be null.
template <class Record>
Value storeRoot(const std::shared_ptr<Record>& record) {
    Nrbf::Object object{.ClassName = Record::ClassName};
    record->VisitStoredFields(
        [&](const char* name, const auto& field) { object.Members.push_back({name, store(field)}); });
    return {std::move(object)};
}

template <class Record>
SaveValue loadRecord(const Nrbf::Object& object) {
    auto record = std::make_shared<Record>();
    record->VisitStoredFields([&](const char* name, auto& field) { load(object.Get(name), field); });
    // Runs after all the fields are filled. The call is on the concrete type, so a record's own
    // `OnLoaded` hides the empty one of `SaveRecord` without being virtual.
    record->OnLoaded();
    return record;
}

} // namespace

std::vector<std::uint8_t> Serialize(const SaveValue& value) {
    return Nrbf::Write(std::visit([](const auto& content) { return storeRoot(content); }, value), LibraryName);
}

SaveValue Deserialize(std::span<const std::uint8_t> stream) {
    const Value root = Nrbf::Read(stream);
    // Text is the root itself and not an object with a class name, so it is handled before the
    // root is taken as an object.
    if (root.Is<std::string>()) {
        return root.As<std::string>();
    }
    const auto& object = root.As<Nrbf::Object>();
    if (object.ClassName == BooleanClass) {
        return object.Get("m_value").As<bool>();
    }
    // A record type added to `SaveValue` needs a branch here as well, or its files are written but
    // refused on loading.
    if (object.ClassName == PlayerData::ClassName) {
        return loadRecord<PlayerData>(object);
    }
    if (object.ClassName == AnalyticsData::ClassName) {
        return loadRecord<AnalyticsData>(object);
    }
    if (object.ClassName == TutorialData::ClassName) {
        return loadRecord<TutorialData>(object);
    }
    if (object.ClassName == SignboardData::ClassName) {
        return loadRecord<SignboardData>(object);
    }
    RaiseDamaged("The stored record is of an unknown class");
}

} // namespace Pellbrook
