/*
 * Lists the templates to ready for a day's visitors: for each visitor that is set, its level's
 * template, then its figure's and, if it has one, its car's.
 */
#include "day/visitor/visitor_readying.h"

#include "core/level/visitor_data.h"

namespace Pellbrook::Visitor {

std::vector<ObjectTemplate> CustomerModelsOf(const Day::DayCustomer& customer) {
    // By the keys under which `CustomerSkin` and `CarSkin` find their models.
    std::vector<ObjectTemplate> models{FindTemplate("CustomerSkins/" + EnumName(customer.Customer))};
    if (customer.Car != CarSkinId::None) {
        models.push_back(FindTemplate(std::string(EnumName(customer.Car))));
    }
    return models;
}

std::vector<ObjectTemplate> VisitorModelsOf(const DayData& day) {
    std::vector<ObjectTemplate> models;
    // Either one may be unset. Nothing removes duplicates, so a template that both visitors use is
    // listed twice.
    for (const auto& visitor : {day.VipData, day.VisitorData}) {
        if (visitor) {
            models.push_back(visitor->LevelControllerPrefab);
            std::ranges::move(CustomerModelsOf({.Car = visitor->CarSkinId, .Customer = visitor->CustomerSkinId}),
                              std::back_inserter(models));
        }
    }
    return models;
}

} // namespace Pellbrook::Visitor
