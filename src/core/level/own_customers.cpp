/*
 * Maps a level template's name to a function that picks the customer from the record. A fixed
 * customer is stored as a function that ignores the record, so `Of` has one path for both. Adding
 * a name again replaces its earlier entry.
 */
#include "core/level/own_customers.h"

#include "engine/runtime/application.h"

namespace Pellbrook {

void OwnCustomers::Add(const std::string& name, Resolver customerOf) {
    Service<OwnCustomers>()._byTemplate[name] = std::move(customerOf);
}

void OwnCustomers::Add(const std::string& name, Day::DayCustomer customer) {
    Add(name, [customer](const LevelDataBase&) { return customer; });
}

std::optional<Day::DayCustomer> OwnCustomers::Of(const LevelDataBase& record) {
    const auto& byTemplate = Service<OwnCustomers>()._byTemplate;
    const auto found = byTemplate.find(record.LevelControllerPrefab.Name());
    return found == byTemplate.end() ? std::nullopt : std::optional(found->second(record));
}

} // namespace Pellbrook
