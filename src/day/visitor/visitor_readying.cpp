#include "day/visitor/visitor_readying.h"

#include "core/level/visitor_data.h"

namespace Pellbrook::Visitor {

std::vector<ObjectTemplate> VisitorModelsOf(const DayData& day) {
    std::vector<ObjectTemplate> models;
    for (const auto& visitor : {day.VipData, day.VisitorData}) {
        if (!visitor) {
            continue;
        }
        // By the keys under which `CustomerSkin` and `CarSkin` find their models.
        models.push_back(FindTemplate("CustomerSkins/" + EnumName(visitor->CustomerSkinId)));
        if (visitor->CarSkinId != CarSkinId::None) {
            models.push_back(FindTemplate(std::string(EnumName(visitor->CarSkinId))));
        }
    }
    return models;
}

} // namespace Pellbrook::Visitor
