/*
 * Both buttons lead to one answer, and the dialog closes before that answer goes out. A click
 * outside closes it without emitting `Answered`, so a listener must not count on hearing one.
 */
#include "sdk/local/choice_dialog.h"

#include "engine/ui/button.h"
#include "engine/ui/pointer_trigger.h"
#include "engine/ui/text.h"

namespace Pellbrook::Sdk {

void ChoiceDialog::SetTexts(const PromptTexts& texts) {
    _titleText->SetText(texts.Title);
    _messageText->SetText(texts.Message);
    // The label is looked up among the button's children, so the template needs a text there.
    _acceptButton->Object()->GetInChildren<Engine::Text>()->SetText(texts.Accept);
    _declineButton->Object()->GetInChildren<Engine::Text>()->SetText(texts.Decline);
}

void ChoiceDialog::OnCreate() {
    SystemDialog::OnCreate();
    _acceptButton->OnClick.Subscribe(this, [this] { answer(true); });
    _declineButton->OnClick.Subscribe(this, [this] { answer(false); });
    if (_outside) {
        _outside->Clicked.Subscribe(this, [this] { Close(); });
    }
}

void ChoiceDialog::answer(bool isAccepted) {
    Close();
    Answered.Emit(isAccepted);
}

} // namespace Pellbrook::Sdk
