#pragma once

#include "engine/math/color.h"
#include "engine/reactive/subject.h"

#include <optional>
#include <string>

namespace Pellbrook::Sdk {

enum class AdFormat { Interstitial, Rewarded };
enum class ConsentGeography { Unknown, Gdpr, Other };
enum class ConsentDialogState { Unknown, Applies, DoesNotApply };

struct MediationConfiguration {
    ConsentGeography Geography = ConsentGeography::Unknown;
    ConsentDialogState DialogState = ConsentDialogState::Unknown;
};

struct MediationOptions {
    std::string SdkKey;
    std::string UserId;
    bool IsVerbose = false;
    std::vector<std::pair<std::string, std::string>> ExtraParameters;
    std::vector<std::string> AdUnitIds;
    ConsentGeography Geography = ConsentGeography::Unknown; ///< When it is known, it overrides the SDK's own guess.
};

/// The ad that an event is about.
struct AdInfo {
    std::string AdUnitId;
    std::string Placement;
    std::string NetworkName;
    double Revenue = 0; ///< US dollars.
    std::string Error;  ///< Why it failed to load or to display.
};

/// The events of one kind of ad. A banner counts as displayed when it expands, and as hidden when it collapses.
struct AdEvents {
    Engine::Subject<AdInfo> Loaded;
    Engine::Subject<AdInfo> LoadFailed;
    Engine::Subject<AdInfo> Displayed;
    Engine::Subject<AdInfo> DisplayFailed;
    Engine::Subject<AdInfo> RevenuePaid;
    Engine::Subject<AdInfo> Clicked;
    Engine::Subject<AdInfo> RewardReceived;
    Engine::Subject<AdInfo> Hidden;
};

/// An ad mediation SDK with its consent form. It raises its events on the main thread, never inside one of its calls.
class AdMediation {
public:
    virtual ~AdMediation() = default;

    Engine::Subject<MediationConfiguration> Initialized;
    AdEvents Interstitial;
    AdEvents Rewarded;
    AdEvents Banner;
    /// Its consent form has opened, and has closed with an answer.
    Engine::Subject<> ConsentFormOpened;
    Engine::Subject<> ConsentFormClosed;

    AdEvents& EventsOf(AdFormat format) { return format == AdFormat::Rewarded ? Rewarded : Interstitial; }

    /// Where consent applies and the user has not answered yet, the consent form comes first, and `Initialized`
    /// follows the answer.
    virtual void Start(const MediationOptions& options) = 0;
    virtual bool IsInitialized() const = 0;
    virtual MediationConfiguration Configuration() const = 0;

    /// Does nothing while an ad of that format is loading, loaded or showing.
    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
    /// Uses up the loaded ad. Either `Hidden` or `DisplayFailed` follows.
    virtual void Show(AdFormat format, const std::string& adUnitId, const std::string& placement) = 0;

    /// The banner sits at the bottom centre of the screen.
    virtual void CreateBanner(const std::string& adUnitId) = 0;
    virtual void SetBannerShown(const std::string& adUnitId, bool isShown) = 0;
    virtual void SetBannerBackground(const std::string& adUnitId, Engine::Color color) = 0;

    /// Asks the user again, and keeps the answer.
    virtual void ShowConsentForm() = 0;
};

} // namespace Pellbrook::Sdk
