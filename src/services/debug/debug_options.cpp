/*
 * Carries out the debug panel's commands on the saved player data, the time scale, the scenes and
 * the remote tuning values. Changes to player data are followed by `Save` at once, whereas tuning
 * values go through the debug setters of `RemoteConfigManager`.
 */
#include "services/debug/debug_options.h"

#include "core/save/analytics_data.h"
#include "core/save/data_serializer.h"
#include "core/save/player_data.h"
#include "core/save/signboard_data.h"
#include "engine/scene/scene.h"
#include "services/startup/scene_names.h"
#include "services/suite/vexley_debugger.h"
#include "services/tuning/remote_config_manager.h"

namespace Pellbrook::DebugOptions {
namespace {

constexpr int GiftCoins = 1'000'000;
// Held in milliseconds, the unit in which `InstallTime` is moved: one day is 86,400,000.
constexpr std::chrono::milliseconds OneDay = std::chrono::days(1);

} // namespace

void VexleyDebugger() {
    Pellbrook::VexleyDebugger::Show(false);
}

float TimeScale() {
    return Time::Scale();
}

void SetTimeScale(float scale) {
    // Limits the scale to 1..3, whatever the caller passes.
    Time::SetScale(std::clamp(scale, SlowestTimeScale, FastestTimeScale));
}

void Reload() {
    Scene::Load(Scene::LoadedName());
}

void Restart() {
    Scene::Load(SceneNames::StartUp);
}

void ResetSaveData() {
    PlayerData::Reset();
    Signboard::SignboardData::Reset();
    AnalyticsData::Reset();
    DataSerializer::Instance().ClearAllData();
    // Comes last, so that the start-up scene loads after the data has been reset and the files
    // cleared.
    Restart();
}

void GiveMoney() {
    PlayerData::Data().AddCoins(GiftCoins);
    PlayerData::Data().Save();
}

void ResetInstallDay() {
    PlayerData::Data().InstallTime = 0;
    PlayerData::Data().Save();
}

void GiveBackInstallDay() {
    PlayerData::Data().InstallTime -= OneDay.count();
    PlayerData::Data().Save();
}

int Day() {
    return PlayerData::Data().CurrentDay;
}

void SetDay(int day) {
    // Days count from 1, so 0 or -3 is stored as 1.
    PlayerData::Data().CurrentDay = std::max(day, 1);
    PlayerData::Data().Save();
}

int GameData() {
    return RemoteConfigManager::LoadRemoteData().GameData;
}

void SetGameData(int number) {
    RemoteConfigManager::DebugSetGameData(number);
}

bool Roadmap() {
    // The tuning value is a number used as a switch: anything above 0 reads as on, and the setter
    // writes 1 or 0. `TitleImage` works the same way.
    return RemoteConfigManager::LoadRemoteData().Roadmap > 0;
}

void SetRoadmap(bool isOn) {
    RemoteConfigManager::DebugSetRoadmap(isOn ? 1 : 0);
}

bool TitleImage() {
    return RemoteConfigManager::LoadRemoteData().TitleImage > 0;
}

void SetTitleImage(bool isOn) {
    RemoteConfigManager::DebugSetTitleImage(isOn ? 1 : 0);
}

} // namespace Pellbrook::DebugOptions
