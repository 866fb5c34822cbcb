#include "services/startup/loading_main.h"

#include "core/localization/localization_manager.h"
#include "core/save/data_manager.h"
#include "core/save/data_serializer.h"
#include "core/save/player_data.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "services/ads/ad_manager.h"
#include "services/ads/ad_service.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/progression_log_provider.h"
#include "services/device/native_utils.h"
#include "services/device/notification_manager.h"
#include "services/startup/scene_names.h"
#include "services/startup/ui_completed_form.h"
#include "services/tuning/remote_config_manager.h"

#include <fmt/chrono.h>

namespace Pellbrook {
namespace {

constexpr float TurnDegreesPerSecond = 180;
constexpr float TitleFadeSeconds = 0.25f;
constexpr float TitleShowSeconds = 0.65f;

/// A save file that is there but cannot be opened must not be replaced, so the run ends with the reason.
bool canReadSaves() {
    try {
        PlayerData::Data();
        DataManager::InstallVersion();
        return true;
    } catch (const std::exception& failure) {
        Application::Current().Abort(failure.what());
        return false;
    }
}

/// The installation is recorded only once the event analytics can hear of it; until then every start tries again.
bool recordInstallation() {
    if (!AnalyticsManager::EventAnalyticsInitialized()) {
        Log::Info("The installation is reported on a later start: the event analytics are not ready");
        return false;
    }
    const std::string version = NativeUtils::GetVersion();
    DataManager::SetInstallVersion(version);
    AnalyticsManager::Instance().SetUserProperty("install_version", version);
    // The hour of the first start, which a start that reports it late must not replace with its own.
    const std::chrono::sys_time<std::chrono::milliseconds> installedAt{
        std::chrono::milliseconds(PlayerData::Data().InstallTime)};
    const std::time_t installed = std::chrono::system_clock::to_time_t(installedAt);
    AnalyticsManager::Instance().SetUserProperty("install_time", fmt::format("{:%Y%m%d%H}", fmt::gmtime(installed)));
    return true;
}

} // namespace

void LoadingMain::OnFirstFrame() {
    if (!canReadSaves()) {
        return;
    }
    // A save's flush to the disk may take longer than a frame: from now on the game plays on while it runs.
    DataSerializer::Instance().WriteInBackground();
    AdManager& ads = AdManager::Instance();
    ads.ForceLocationEU_Test = ForceLocationEU_Test;
    AdService::WhenInitialized(this, [this] { _isMediationReady = true; });
    ads.Initialize();
    ads.TrackAdRevenuePaid();
    LocalizationManager::Instance().Load();
    PlayerData::Data().SetInstallTime();
    PlayerData::Data().SaveOrPlayOn();
    _stateMachine.RegisterAction(State::ShowCompletedForm, [this](CancellationToken ct) { return loadNextScene(ct); });
}

void LoadingMain::OnUpdate() {
    _waitSec += Time::Delta();
    _loadingImage->Object()->Rotate({0, 0, -TurnDegreesPerSecond * Time::Delta()});
    if (!_isDone && (_waitSec >= MaxWaitSec || (_waitSec >= MinWaitSec && areServicesReady()))) {
        _isDone = true;
        OnNext();
    }
}

bool LoadingMain::areServicesReady() const {
    return _isMediationReady && LocalizationManager::Instance().IsInitialized() &&
           AnalyticsManager::EventAnalyticsInitialized() && AnalyticsManager::ProgressionInitialized();
}

void LoadingMain::OnNext() {
    const bool isInstallRecorded = DataManager::InstallVersion().empty() && recordInstallation();
    const RemoteConfigManager::ConfigData tuning = RemoteConfigManager::LoadRemoteData();
    AnalyticsManager::Instance().SetUserProperty("ab_pattern", tuning.ABPattern);
    Log::Info("ab_pattern:{}", tuning.ABPattern);
    if (isInstallRecorded) {
        AnalyticsManager::Instance().LogInstall();
    }
    AdManager::Instance().SetDayAndLevel(PlayerData::Data().CurrentDay, 1);
    NotificationManager::Initialize();
    if (!tuning.CustomDimension.empty()) {
        ProgressionLogProvider::SetCustomDimension(tuning.CustomDimension);
    }
    _stateMachine.ChangeState(State::ShowCompletedForm, true);
}

Task<> LoadingMain::loadNextScene(CancellationToken ct) {
    if (RemoteConfigManager::LoadRemoteData().TitleImage > 0) {
        _uiCompletedForm->Show(TitleFadeSeconds);
        co_await Delay(TitleShowSeconds, ct);
    }
    Scene::Load(SceneNames::Day);
}

} // namespace Pellbrook
