/*
 * Plays an ad network inside the game. Requests move an ad unit through its stages, while events
 * go out from a queue of timed actions run in the frame's outside-events phase, so callers hear of
 * a result only after their call has returned. `Start` fills in the configuration at once, but
 * `Initialized` waits for the start delay and, where it applies, the consent answer.
 */
#include "sdk/local/local_ad_mediation.h"

#include "engine/base/log.h"
#include "engine/runtime/frame.h"
#include "engine/runtime/preferences.h"
#include "sdk/local/ad_card.h"
#include "sdk/local/ad_conditions.h"
#include "sdk/local/choice_dialog.h"
#include "sdk/local/consent_region.h"

namespace Pellbrook::Sdk {
namespace {

using namespace Engine;

constexpr const char* NetworkName = "local";
constexpr const char* NoFill = "No ad is available";

const AdConditions& conditions() {
    return Service<AdConditions>();
}

bool hasAnsweredConsent() {
    const std::optional<std::string> answer = Preferences::Get(LocalAdMediation::ConsentKey);
    // Any other stored text counts as no answer, and the form is shown at the next start.
    return answer == LocalAdMediation::ConsentGranted || answer == LocalAdMediation::ConsentDenied;
}

} // namespace

LocalAdMediation::LocalAdMediation() {
    Frame::On(FramePhase::OutsideEvents).Subscribe(this, [this] { runDueActions(); });
}

void LocalAdMediation::Start(const MediationOptions& options) {
    const ConsentGeography geography = options.Geography == ConsentGeography::Unknown
                                           ? GeographyOfLocale(Application::Current().GetHost().SystemLocale())
                                           : options.Geography;
    const bool needsConsent = geography == ConsentGeography::Gdpr;
    _configuration = {geography, needsConsent ? ConsentDialogState::Applies : ConsentDialogState::DoesNotApply};
    if (options.IsVerbose) {
        Log::Info("The local ad network starts with {} ad units", options.AdUnitIds.size());
    }
    post(conditions().StartSeconds, [this] {
        // A failed start raises no event: `IsInitialized` stays false, and loads end in
        // `LoadFailed`.
        if (conditions().FailsToStart) {
            return;
        }
        // As with a real network, no ad is loaded before the user has been asked.
        if (_configuration.DialogState == ConsentDialogState::Applies && !hasAnsweredConsent()) {
            // Either answer finishes the start, a refusal included.
            openConsentForm()->Answered.Subscribe(this, [this] { post(0, [this] { finishStarting(); }); });
        } else {
            finishStarting();
        }
    });
}

void LocalAdMediation::finishStarting() {
    _isInitialized = true;
    Initialized.Emit(_configuration);
}

void LocalAdMediation::Load(AdFormat format, const std::string& adUnitId) {
    const AdUnit unit{format, adUnitId};
    // A unit seen for the first time is created as `Empty`, the enum's zero value. In any other
    // stage the call is ignored, so one load cannot queue two results.
    if (_stages[unit] == Stage::Empty) {
        _stages[unit] = Stage::Loading;
        post(conditions().LoadSeconds, [this, unit] { finishLoading(unit); });
    }
}

bool LocalAdMediation::IsReady(AdFormat format, const std::string& adUnitId) const {
    const auto found = _stages.find({format, adUnitId});
    return found != _stages.end() && found->second == Stage::Loaded;
}

void LocalAdMediation::Show(AdFormat format, const std::string& adUnitId, const std::string& placement) {
    const AdUnit unit{format, adUnitId};
    const AdInfo ad{.AdUnitId = adUnitId, .Placement = placement, .NetworkName = NetworkName};
    if (!IsReady(format, adUnitId)) {
        failToDisplay(format, ad, "No ad is loaded");
        return;
    }
    // The ad is spent before the outcome is known, so a failed display also needs a new `Load`.
    // `display` sets `Showing` only once the card is open, so a throw while opening it leaves the
    // unit `Empty`.
    _stages[unit] = Stage::Empty;
    if (conditions().FailsToDisplay) {
        failToDisplay(format, ad, "The ad could not be played");
        return;
    }
    try {
        display(unit, ad);
    } catch (const Error& failure) {
        failToDisplay(format, ad, failure.what());
    }
}

void LocalAdMediation::CreateBanner(const std::string& adUnitId) {
    post(conditions().LoadSeconds,
         [this, adUnitId] { Banner.LoadFailed.Emit({.AdUnitId = adUnitId, .Error = NoFill}); });
}

void LocalAdMediation::ShowConsentForm() {
    openConsentForm();
}

Ref<ChoiceDialog> LocalAdMediation::openConsentForm() {
    // An open form is shared, so asking again during the start does not stack a second one.
    if (_consentForm) {
        return _consentForm;
    }
    _consentForm = SystemDialog::Open<ChoiceDialog>(ChoiceDialog::ConsentFormKey);
    _consentForm->Answered.Subscribe(this, [this](bool isGranted) {
        Preferences::Set(ConsentKey, isGranted ? ConsentGranted : ConsentDenied);
        post(0, [this] { ConsentFormClosed.Emit(); });
    });
    post(0, [this] { ConsentFormOpened.Emit(); });
    return _consentForm;
}

void LocalAdMediation::post(float seconds, std::function<void()> action) {
    // The multimap keeps actions with equal times in the order they were posted, which is why
    // `Displayed` comes before `RevenuePaid`.
    _actionsByTime.emplace(Time::UnscaledNow() + seconds, std::move(action));
}

void LocalAdMediation::runDueActions() {
    // Strictly earlier: what an action posts waits for the next frame.
    while (!_actionsByTime.empty() && _actionsByTime.begin()->first < Time::UnscaledNow()) {
        // The action leaves the map before it runs, since it may post others into the same map.
        _actionsByTime.extract(_actionsByTime.begin()).mapped()();
    }
}

void LocalAdMediation::finishLoading(const AdUnit& unit) {
    const auto& [format, adUnitId] = unit;
    // With the default delays, a `Load` made together with `Start` is due at 0.3 s, after the
    // start at 0.2 s. If the consent form is still waiting by then, the load fails.
    if (!_isInitialized || conditions().FailsToLoad) {
        // The stage changes before the event, so a listener may call `Load` again straight away.
        _stages[unit] = Stage::Empty;
        EventsOf(format).LoadFailed.Emit({.AdUnitId = adUnitId, .Error = NoFill});
        return;
    }
    _stages[unit] = Stage::Loaded;
    EventsOf(format).Loaded.Emit({.AdUnitId = adUnitId, .NetworkName = NetworkName});
}

void LocalAdMediation::display(const AdUnit& unit, const AdInfo& ad) {
    const Ref<AdCard> card = SystemDialog::Open<AdCard>(AdCard::TemplateKey);
    const AdFormat format = unit.first;
    _stages[unit] = Stage::Showing;
    post(0, [this, format, ad] {
        EventsOf(format).Displayed.Emit(ad);
        EventsOf(format).RevenuePaid.Emit(ad);
    });
    if (format == AdFormat::Rewarded) {
        // The countdown ends while the card is open, so the reward is queued ahead of `Hidden`.
        card->Watched.Subscribe(this, [this, ad] { post(0, [this, ad] { Rewarded.RewardReceived.Emit(ad); }); });
    }
    card->Closed.Subscribe(this, [this, unit, ad] {
        post(0, [this, unit, ad] {
            // Until this runs the unit is still `Showing` and `Load` does nothing; a listener of
            // `Hidden` can already load the next ad.
            _stages[unit] = Stage::Empty;
            EventsOf(unit.first).Hidden.Emit(ad);
        });
    });
}

void LocalAdMediation::failToDisplay(AdFormat format, AdInfo ad, std::string reason) {
    ad.Error = std::move(reason);
    post(0, [this, format, ad] { EventsOf(format).DisplayFailed.Emit(ad); });
}

} // namespace Pellbrook::Sdk
