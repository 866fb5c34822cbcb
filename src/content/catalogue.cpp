/*
 * Registers the game's content with the running application, one kind after another, from icons
 * and vehicles through scenes, dialogs, screens and levels to customer skins. It has to run before
 * a scene is loaded by name.
 */
#include "content/catalogue.h"

#include "content/levels/level_table.h"
#include "content/models/people/people.h"
#include "content/models/vehicles/vehicles.h"
#include "content/scenes/day_scene.h"
#include "content/scenes/loading_scene.h"
#include "content/screens/screens.h"
#include "content/screens/sdk_dialogs.h"
#include "content/ui/icons.h"

namespace Pellbrook::Content {

void RegisterCatalogue() {
    Icons::Register();
    Vehicles::RegisterVehicles();
    RegisterLoadingScene();
    RegisterDayScene();
    RegisterSdkDialogs();
    RegisterScreens();
    RegisterLevels();
    People::RegisterCustomerSkins();
}

} // namespace Pellbrook::Content
