/*
 * Counts down on unscaled time, so slowing the game's clock does not delay it, then swaps the
 * countdown for the collect button. Both buttons close the card alike; only `Watched` tells a full
 * viewing from an early exit.
 */
#include "sdk/local/ad_card.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Pellbrook::Sdk {

void AdCard::OnCreate() {
    SystemDialog::OnCreate();
    _closeButton->OnClick.Subscribe(this, [this] { close(); });
    _collectButton->OnClick.Subscribe(this, [this] { close(); });
    refresh();
}

void AdCard::OnUpdate() {
    // This guard keeps `Watched` to a single emission.
    if (_secondsLeft <= 0) {
        return;
    }
    _secondsLeft -= Engine::Time::UnscaledDelta();
    refresh();
    if (_secondsLeft <= 0) {
        Watched.Emit();
    }
}

void AdCard::refresh() {
    _secondsText->SetText(std::to_string(static_cast<int>(std::ceil(_secondsLeft))));
    _progressImage->SetFillAmount(1 - _secondsLeft / WatchSeconds);
    _countdown->SetActive(_secondsLeft > 0);
    _collectButton->Object()->SetActive(_secondsLeft <= 0);
}

void AdCard::close() {
    Close();
    Closed.Emit();
}

} // namespace Pellbrook::Sdk
