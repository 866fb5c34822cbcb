/*
 * Keeps a dialog through scene loads with the pointer blocked, and deactivates it before
 * destroying it.
 */
#include "sdk/local/system_dialog.h"

#include "engine/input/pointer.h"

namespace Pellbrook::Sdk {

void SystemDialog::OnCreate() {
    Object()->KeepAcrossScenes();
    Engine::Pointer::Block(this);
}

void SystemDialog::Close() {
    Object()->SetActive(false);
    Object()->Destroy();
}

} // namespace Pellbrook::Sdk
