/*
 * Wraps two keys of the `DataSerializer` in typed getters and setters, each getter with its own
 * default.
 */
#include "core/save/data_manager.h"

#include "core/save/data_serializer.h"

namespace Pellbrook::DataManager {
namespace {

// The store derives the file name from the key, so renaming a key loses the value saved under it.
constexpr const char* InstallVersionKey = "install_version";
constexpr const char* IsHapticOnKey = "is_haptic_on";

} // namespace

std::string InstallVersion() {
    return DataSerializer::Instance().GetDataOrRecover(InstallVersionKey, std::string());
}

void SetInstallVersion(std::string version) {
    DataSerializer::Instance().SetDataOrPlayOn(InstallVersionKey, std::move(version));
}

bool IsHapticOn() {
    return DataSerializer::Instance().GetDataOrRecover(IsHapticOnKey, true);
}

void SetIsHapticOn(bool isOn) {
    DataSerializer::Instance().SetDataOrPlayOn(IsHapticOnKey, isOn);
}

} // namespace Pellbrook::DataManager
