#pragma once

#include "sdk/ad_mediation.h"

#include <map>

namespace Pellbrook::Sdk {

class ChoiceDialog;

/// An ad network whose one ad is the `AdCard`. It has no banners, and pays nothing. See `AdConditions`. Where the
/// locale's region asks for consent, its first start waits for the consent form to be answered.
class LocalAdMediation : public AdMediation, public Engine::Owner {
public:
    /// The preference that holds the answer to the consent form: "granted" or "denied".
    static constexpr const char* ConsentKey = "ad_consent";
    static constexpr const char* ConsentGranted = "granted";
    static constexpr const char* ConsentDenied = "denied";

    LocalAdMediation();

    void Start(const MediationOptions& options) override;
    bool IsInitialized() const override { return _isInitialized; }
    MediationConfiguration Configuration() const override { return _configuration; }

    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(AdFormat format, const std::string& adUnitId) const override;
    void Show(AdFormat format, const std::string& adUnitId, const std::string& placement) override;

    void CreateBanner(const std::string& adUnitId) override;
    void SetBannerShown(const std::string&, bool) override {}
    void SetBannerBackground(const std::string&, Engine::Color) override {}

    void ShowConsentForm() override;

private:
    enum class Stage { Empty, Loading, Loaded, Showing };
    using AdUnit = std::pair<AdFormat, std::string>;

    /// Runs `action` with the outside events of a frame, after `seconds` of real time.
    void post(float seconds, std::function<void()> action);
    void runDueActions();
    void finishStarting();
    /// The form that is open, or a new one. Its answer is stored before anyone else hears it.
    Engine::Ref<ChoiceDialog> openConsentForm();
    void finishLoading(const AdUnit& unit);
    void display(const AdUnit& unit, const AdInfo& ad);
    void failToDisplay(AdFormat format, AdInfo ad, std::string reason);

    bool _isInitialized = false;
    MediationConfiguration _configuration;
    std::map<AdUnit, Stage> _stages;
    std::multimap<double, std::function<void()>> _actionsByTime;
    Engine::Ref<ChoiceDialog> _consentForm;
};

} // namespace Pellbrook::Sdk
