/*
 * Prepares the UI manager, starts the save notice's watch and applies the stored haptics setting
 * when the game loads.
 */
#include "day/screens/auto_initializer.h"

#include "core/save/data_manager.h"
#include "day/screens/ui_manager.h"
#include "day/screens/ui_save_notice.h"
#include "services/device/haptics.h"

namespace Pellbrook::AutoInitializer {

void OnLoad() {
    UIManager::Initialize();
    UISaveNotice::Watch();
    Haptics::SetEnabled(DataManager::IsHapticOn());
}

} // namespace Pellbrook::AutoInitializer
