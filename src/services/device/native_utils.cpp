/*
 * Reads the version from the application's settings and asks for a review through the SDK's
 * prompt. The answer comes later, in a handler that opens the store before it tells the caller.
 */
#include "services/device/native_utils.h"

#include "core/game.h"
#include "sdk/providers.h"
#include "sdk/review_prompt.h"
#include "services/device/links.h"

namespace Pellbrook::NativeUtils {

std::string GetVersion() {
    return Application::Current().Settings().Version;
}

void OpenReviewDialog(const std::string& /*iosAppID*/, const std::string& title, const std::string& message,
                      const std::string& okButton, const std::string& cancelButton,
                      std::function<void(bool)> callback) {
    // The handler owns the callback, because the dialog outlives this call.
    const auto onAnswer = [callback = std::move(callback)](bool isAccepted) {
        if (isAccepted) {
            OpenLink(Link::Store);
        }
        // The callback is empty by default, and calling an empty `std::function` throws.
        if (callback) {
            callback(isAccepted);
        }
    };
    Sdk::Providers::Current().Review->Show({title, message, okButton, cancelButton}, onAnswer);
}

} // namespace Pellbrook::NativeUtils
