#pragma once

#include "engine/reactive/subject.h"
#include "sdk/local/system_dialog.h"
#include "sdk/review_prompt.h"

namespace Engine {
class Button;
class PointerTrigger;
class Text;
} // namespace Engine

namespace Pellbrook::Sdk {

struct ChoiceDialogFields {
    Engine::Ref<Engine::Text> _titleText;
    Engine::Ref<Engine::Text> _messageText;
    Engine::Ref<Engine::Button> _acceptButton;
    Engine::Ref<Engine::Button> _declineButton;
    /// A click here dismisses the dialog. One without it insists on an answer.
    Engine::Ref<Engine::PointerTrigger> _outside;
};

/// A question with two buttons.
class ChoiceDialog : public Engine::Authored<ChoiceDialogFields, SystemDialog> {
public:
    static constexpr const char* ConsentFormKey = "Sdk/ConsentForm";
    static constexpr const char* ReviewPromptKey = "Sdk/ReviewPrompt";

    /// True for the accepting button.
    Engine::Subject<bool> Answered;

    /// Replaces the template's own texts.
    void SetTexts(const PromptTexts& texts);

private:
    void OnCreate() override;
    void answer(bool isAccepted);
};

} // namespace Pellbrook::Sdk
