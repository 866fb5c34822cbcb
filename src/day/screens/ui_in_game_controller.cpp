/*
 * Puts the day number into the localized \"COMMON_DAY\" format and writes the result to the day
 * text.
 */
#include "day/screens/ui_in_game_controller.h"

#include "core/localization/localization_manager.h"
#include "engine/base/text_format.h"
#include "engine/ui/text.h"

namespace Pellbrook {

void UIInGameController::SetDay(int day) {
    _dayText->SetText(FormatText(Localize("COMMON_DAY"), day));
}

} // namespace Pellbrook
