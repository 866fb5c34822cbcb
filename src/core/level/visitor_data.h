#pragma once

#include "core/actors/emoji_type.h"
#include "core/actors/skin_ids.h"
#include "core/level/level_data_base.h"

namespace Pellbrook {

/// Who comes before a day's levels. Its template is the visitor's arrival.
class VisitorData : public LevelDataBase {
public:
    /// The car stays for the levels that follow.
    bool RegisterCustomerCarToGlobalObject = false;
    EmojiType Emoji = EmojiType::None;
    Pellbrook::CarSkinId CarSkinId = Pellbrook::CarSkinId::SmallBlue;
    Pellbrook::CustomerSkinId CustomerSkinId = Pellbrook::CustomerSkinId::Female01;

protected:
    void ReadOwnFields(RecordReader& reader) override {
        reader.Optional("RegisterCustomerCarToGlobalObject", RegisterCustomerCarToGlobalObject);
        reader.Required("Emoji", Emoji);
        reader.Required("CarSkinId", CarSkinId);
        reader.Required("CustomerSkinId", CustomerSkinId);
    }
};

} // namespace Pellbrook
