#pragma once

#include "shop/sorting/sorting_settings.h"

namespace Pellbrook::Sorting {

/// The start of one stage: which item stands where, and how its tutorial looks.
class SortingGameMasterVO {
public:
    static constexpr int RowCount = 4;
    static constexpr int ColumnCount = 4;
    /// Each kind must fill whole rows, or the board cannot be won.
    static constexpr int KindMultiple = ColumnCount;

    using Layout = std::array<std::array<ObjectTemplate, ColumnCount>, RowCount>;

    /// The item template at each row and position, or an empty one. Parsed on the first call, then kept.
    const Layout& Placement() const;
    const UITutorialSettings& TutorialSettings() const { return _tutorialSettings; }

    /// Why a placement text could not start a stage that can be won; nothing when it can.
    static std::optional<std::string> Fault(std::string_view placement);
    /// The placement's lines, with any line ending.
    static std::vector<std::string> Lines(std::string_view placement);

    void Read(RecordReader& reader);

private:
    std::string _placement;
    ObjectTemplate _prefabA;
    ObjectTemplate _prefabB;
    ObjectTemplate _prefabC;
    UITutorialSettings _tutorialSettings;
    mutable std::optional<Layout> _Placement;
};

} // namespace Pellbrook::Sorting
