#include "content/levels/level_table.h"

namespace Pellbrook::Content {

// Each is defined beside its template.
void AddDebugLevel();
void AddVisitorLevel();
void AddSampleLevel();
void AddComingLevel();
void AddSignboardLevel();

void RegisterLevels() {
    AddDebugLevel();
    AddVisitorLevel();
    AddSampleLevel();
    AddComingLevel();
    AddSignboardLevel();
}

} // namespace Pellbrook::Content
