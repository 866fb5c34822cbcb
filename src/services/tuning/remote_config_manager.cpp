/*
 * Holds one set of tuning values in the shared service. LoadRemoteData fills it from the ad
 * service, while Override and debugSet write to the same set, so their values are what later calls
 * return.
 */
#include "services/tuning/remote_config_manager.h"

#include "services/ads/ad_service.h"

namespace Pellbrook {

RemoteConfigManager::ConfigData RemoteConfigManager::ConfigData::Load() {
    // The field's default goes in as the second argument and the result replaces it; CancelDelay,
    // for one, is passed as 2.
    const auto load = [](const char* key, auto& value) { value = AdService::LoadRemoteConfig(key, value); };
    ConfigData data;
    load("ABPattern", data.ABPattern);
    load("DayCompleteCancelDelay", data.DayCompleteCancelDelay);
    load("CancelDelay", data.CancelDelay);
    load("ReviewDialogDay", data.ReviewDialogDay);
    load("FReward", data.FReward);
    load("GameData", data.GameData);
    load("CustomDimension", data.CustomDimension);
    load("Roadmap", data.Roadmap);
    load("TitleImage", data.TitleImage);
    load("DisableFirstUpgradeReward", data.DisableFirstUpgradeReward);
    load("CarWashSpeedFlag", data.CarWashSpeedFlag);
    return data;
}

RemoteConfigManager::ConfigData RemoteConfigManager::LoadRemoteData() {
    auto& loaded = Service<RemoteConfigManager>()._loadedConfigData;
    // Defaults returned before initialisation are not stored, or an early call would block the
    // real load for the rest of the run.
    if (!loaded && AdService::Initialized()) {
        loaded = ConfigData::Load();
    }
    return loaded.value_or(ConfigData());
}

void RemoteConfigManager::Override(ConfigData values) {
    // A filled set also keeps LoadRemoteData from loading over it.
    Service<RemoteConfigManager>()._loadedConfigData = std::move(values);
}

void RemoteConfigManager::debugSet(int ConfigData::* key, int value) {
    if (auto& loaded = Service<RemoteConfigManager>()._loadedConfigData) {
        (*loaded).*key = value;
    }
}

} // namespace Pellbrook
