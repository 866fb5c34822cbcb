#include "content/levels/level_table.h"

namespace Pellbrook::Content {

// Each is defined beside its template.
void AddDebugLevel();
void AddSampleLevel();
void AddComingLevel();

void RegisterLevels() {
    AddDebugLevel();
    AddSampleLevel();
    AddComingLevel();
}

} // namespace Pellbrook::Content
