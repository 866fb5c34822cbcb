#include "content/levels/level_table.h"

namespace Pellbrook::Content {

// Each is defined beside its template.
void AddSampleLevel();
void AddComingLevel();

void RegisterLevels() {
    AddSampleLevel();
    AddComingLevel();
}

} // namespace Pellbrook::Content
