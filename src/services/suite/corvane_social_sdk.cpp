/*
 * Starts the social SDK in a detached task, so `Initialize` returns without waiting for the
 * result. The module counts as initialized only after the SDK has started and the app has been
 * activated.
 */
#include "services/suite/corvane_social_sdk.h"

#include "sdk/providers.h"
#include "sdk/social.h"
#include "services/suite/vexley_debug.h"

namespace Pellbrook {
namespace {

Sdk::Social& social() {
    return *Sdk::Providers::Current().Social;
}

} // namespace

void SocialSdkSettings::Read(RecordReader& entry) {
    entry.Optional("AppId", AppId);
    entry.Optional("privacyLink", privacyLink);
}

Task<> CorvaneSocialSdk::Initialize(const VexleyCoreContext& /*context*/) {
    startAndActivate().Forget(); // the other modules do not wait for it
    return {};
}

Task<> CorvaneSocialSdk::startAndActivate() {
    if (!social().IsInitialized()) {
        // Subscribed before the start is awaited, so that a change during the start is heard too.
        // A scale of 0 stops game time, and 1 restores it.
        social().GameVisibilityChanged.Subscribe(this, [](bool isShown) { Time::SetScale(isShown ? 1 : 0); });
        co_await social().StartAsync();
    }
    // The start can end without success, so the state is asked again; on failure `_isInitialized`
    // stays false.
    if (!social().IsInitialized()) {
        VexleyDebug::Log("The social SDK failed to initialise", DebugLogLevel::Default);
        co_return;
    }
    social().ActivateApp();
    _isInitialized = true;
}

} // namespace Pellbrook
