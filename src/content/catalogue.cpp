#include "content/catalogue.h"

#include "content/levels/level_table.h"

namespace Pellbrook::Content {

void RegisterCatalogue() {
    RegisterLevels();
}

} // namespace Pellbrook::Content
