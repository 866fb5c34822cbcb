#include "content/catalogue.h"

#include "content/levels/level_table.h"
#include "content/models/people/people.h"

namespace Pellbrook::Content {

void RegisterCatalogue() {
    RegisterLevels();
    People::RegisterCustomerSkins();
}

} // namespace Pellbrook::Content
