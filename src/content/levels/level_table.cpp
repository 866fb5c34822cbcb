#include "content/levels/level_table.h"

namespace Pellbrook::Content {

// One row for each kind of level; each is defined beside its template.
void RegisterLevels() {}

} // namespace Pellbrook::Content
