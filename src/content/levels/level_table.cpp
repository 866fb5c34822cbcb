#include "content/levels/level_table.h"

namespace Pellbrook::Content {

// Each is defined beside its template.
void AddDebugLevel();
void AddVisitorLevel();
void AddSampleLevel();
void AddComingLevel();
void AddNozzleLevel();
void AddRefuelingLevel();
void AddPrepaidLevel();
void AddChangeLevels();
void AddSignboardLevel();
void AddWindshieldLevel();

void RegisterLevels() {
    AddDebugLevel();
    AddVisitorLevel();
    AddSampleLevel();
    AddComingLevel();
    AddNozzleLevel();
    AddRefuelingLevel();
    AddPrepaidLevel();
    AddChangeLevels();
    AddSignboardLevel();
    AddWindshieldLevel();
}

} // namespace Pellbrook::Content
