#pragma once

#include <functional>
#include <string>

namespace Pellbrook::NativeUtils {

/// The version of the installed application.
std::string GetVersion();

/// Asks for a review, and returns at once. The first button opens the store's page; `callback` hears which one was
/// tapped, and nothing when the dialog is dismissed.
void OpenReviewDialog(const std::string& iosAppID, const std::string& title, const std::string& message,
                      const std::string& okButton, const std::string& cancelButton,
                      std::function<void(bool)> callback = {});

} // namespace Pellbrook::NativeUtils
