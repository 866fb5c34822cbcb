#pragma once

#include "sdk/local/choice_dialog.h"

namespace Pellbrook::Sdk {

/// Asks in a dialog of the game's own.
class LocalReviewPrompt : public ReviewPrompt {
public:
    void Show(const PromptTexts& texts, std::function<void(bool)> onAnswer) override {
        const auto dialog = SystemDialog::Open<ChoiceDialog>(ChoiceDialog::ReviewPromptKey);
        dialog->SetTexts(texts);
        dialog->Answered.Subscribe(dialog, std::move(onAnswer));
    }
};

} // namespace Pellbrook::Sdk
