/*
 * Shows the screen, waits until a click on the retry button sets `_shouldClose`, and fades it out.
 */
#include "day/screens/ui_level_failed_controller.h"

#include "day/screens/screen_exit.h"
#include "engine/ui/button.h"

namespace Pellbrook {

Task<> UILevelFailedController::ShowAsync() {
    // Otherwise the click that ended an earlier showing would end this one at once.
    _shouldClose = false;
    Object()->SetActive(true);
    co_await WaitUntil([this] { return _shouldClose; });
    co_await FadeOutScreenAsync(Object());
}

void UILevelFailedController::OnCreate() {
    _retryButton->OnClick.Subscribe(this, [this] { _shouldClose = true; });
    Object()->SetActive(false);
}

} // namespace Pellbrook
