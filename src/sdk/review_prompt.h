#pragma once

#include <functional>
#include <string>

namespace Pellbrook::Sdk {

struct PromptTexts {
    std::string Title;
    std::string Message;
    std::string Accept;
    std::string Decline;
};

/// The system's dialog that asks for a review in the store.
class ReviewPrompt {
public:
    virtual ~ReviewPrompt() = default;

    /// Returns at once. `onAnswer` hears which button was tapped, and nothing when the dialog is dismissed.
    virtual void Show(const PromptTexts& texts, std::function<void(bool isAccepted)> onAnswer) = 0;
};

} // namespace Pellbrook::Sdk
