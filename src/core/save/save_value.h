#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace Pellbrook {

namespace SaveData {
class AnalyticsData;
class PlayerData;
class TutorialData;
} // namespace SaveData

namespace Signboard {
class SignboardData;
}

/// Everything that a save file can hold. Records are shared with their users, not copied.
using SaveValue =
    std::variant<bool, std::string, std::shared_ptr<SaveData::PlayerData>, std::shared_ptr<SaveData::AnalyticsData>,
                 std::shared_ptr<SaveData::TutorialData>, std::shared_ptr<Signboard::SignboardData>>;

/// The value as an MS-NRBF stream.
std::vector<std::uint8_t> Serialize(const SaveValue& value);

/// Raises `DamagedSaveError` unless the stream holds one of the types above.
SaveValue Deserialize(std::span<const std::uint8_t> stream);

} // namespace Pellbrook
