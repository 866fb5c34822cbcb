#include "content/levels/level_table.h"

namespace Pellbrook::Content {

// Each is defined beside its template.
void AddDebugLevel();
void AddSampleLevel();
void AddComingLevel();
void AddSignboardLevel();

void RegisterLevels() {
    AddDebugLevel();
    AddSampleLevel();
    AddComingLevel();
    AddSignboardLevel();
}

} // namespace Pellbrook::Content
