/*
 * Holds two tutorial flags, both false in a new record, and hands them to the serialiser.
 */
#pragma once

#include "core/save/save_record.h"

namespace Pellbrook {
namespace SaveData {

/// Which tutorials the player has been through.
class TutorialData : public SaveRecord<TutorialData> {
public:
    static constexpr const char* DataName = "tutorial_data";
    static constexpr const char* ClassName = "Pellbrook.SaveData.TutorialData";

    bool IsUpgradeDone = false;
    bool IsSkinDone = false;

    // Serves both saving and loading. The strings are the member names inside players' files, so
    // they must stay even if a field is renamed.
    void VisitStoredFields(auto visit) {
        visit("IsUpgradeDone", IsUpgradeDone);
        visit("IsSkinDone", IsSkinDone);
    }
};

} // namespace SaveData

using SaveData::TutorialData;

} // namespace Pellbrook
