#pragma once

#include "core/level/level_data_base.h"
#include "core/localization/localization_manager.h"

namespace Pellbrook {
namespace Coming {

/// `No87` is diesel, `No89` regular and `No91` premium. `GetAway` is a place of the robot arm, and no grade.
enum class GasKind { None, No87, No89, No91, GetAway };

} // namespace Coming

/// The record of a fuel-grade choice.
class ComingData : public LevelDataBase {
public:
    /// After a right answer the button table stays for the later levels.
    bool RegsterBtnTable = false;
    Coming::GasKind Kind = Coming::GasKind::None;
    /// The key of the request, a format whose argument is the grade's name.
    std::string MsgKey;

protected:
    void ReadOwnFields(RecordReader& reader) override {
        reader.Optional("RegsterBtnTable", RegsterBtnTable);
        reader.Required("Kind", Kind);
        reader.Check(Kind != Coming::GasKind::None && Kind != Coming::GasKind::GetAway, "Kind",
                     "no button gives this grade. Write No87 (diesel), No89 (regular) or No91 (premium)");
        reader.Required("MsgKey", MsgKey);
        LocalizationManager& texts = LocalizationManager::Instance();
        if (!texts.Has(MsgKey)) {
            reader.Check(false, "MsgKey",
                         fmt::format("\"{}\" is no key of {}, so the request would be blank.{}", MsgKey,
                                     LocalizationManager::FilePath, DidYouMean(MsgKey, texts.Keys())));
        }
    }
};

} // namespace Pellbrook
