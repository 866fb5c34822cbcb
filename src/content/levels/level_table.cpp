/*
 * Calls the function that adds each level or group of levels, one after another. They are declared
 * here instead of in headers, so their signatures must match the definitions by hand; a mismatch
 * shows up only when linking.
 */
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
void AddGasDeliveryLevel();
void AddParkLevel();
void AddSortingLevel();
void AddRepairShopLevels();
void AddDeepCleanLevels();
void AddRobberyLevel();
void AddStoreLevel();
void AddChangeTireLevels();
void AddCarWashLevel();
void AddWindshieldLevel();

// Declaring a function above is not enough: a level without a call here is not added.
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
    AddGasDeliveryLevel();
    AddParkLevel();
    AddSortingLevel();
    AddRepairShopLevels();
    AddDeepCleanLevels();
    AddRobberyLevel();
    AddStoreLevel();
    AddChangeTireLevels();
    AddCarWashLevel();
    AddWindshieldLevel();
}

} // namespace Pellbrook::Content
