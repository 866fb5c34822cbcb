#pragma once

#include <string>

/// The two saved values that belong to no record. A setter writes at once; when that fails it logs the failure, and
/// the new value holds for this run.
namespace Pellbrook::DataManager {

/// The application's version at its first start; empty until it is set.
std::string InstallVersion();
void SetInstallVersion(std::string version);

/// True until the player switches it off.
bool IsHapticOn();
void SetIsHapticOn(bool isOn);

} // namespace Pellbrook::DataManager
