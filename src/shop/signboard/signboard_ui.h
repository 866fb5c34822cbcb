/*
 * Wraps the painting level's Retry and Finish buttons. The panel as a whole and the Finish button
 * are switched on and off separately, so Finish can be held back while painting goes on, and
 * clicks are handed out as event streams.
 */
#pragma once

#include "core/game.h"
#include "engine/ui/button.h"

namespace Pellbrook::Signboard {

struct UIFields {
    Ref<Button> _retryButton;
    Ref<Button> _finishButton;
};

/// The two buttons under the board.
class UI : public Authored<UIFields> {
public:
    void Show() { Object()->SetActive(true); }
    void Hide() { Object()->SetActive(false); }
    void ShowFinishButton() { _finishButton->Object()->SetActive(true); }
    void HideFinishButton() { _finishButton->Object()->SetActive(false); }

    Observable<> OnClickRetryButtonAsObservable() const { return _retryButton->OnClick; }
    Observable<> OnClickFinishButtonAsObservable() const { return _finishButton->OnClick; }
};

} // namespace Pellbrook::Signboard
