#pragma once

#include "core/innergame/inner_game.h"
#include "core/level/level_data_base.h"
#include "shop/store/convenience_store_data.h"

namespace Pellbrook::ConvenienceStore {
class CVSCam;
}

namespace Pellbrook::ConvenienceStore::Inner {

using Pellbrook::Inner::GameState;

struct InnerGameFields {
    /// The same camera holder for every small game of the shop.
    Ref<CVSCam> _cvsCam;
};

/// One of the small games of a shop visit. A concrete game's own fields are set when it is added, and `_cvsCam`
/// right after.
class InnerGame : public Authored<InnerGameFields, Pellbrook::Inner::InnerGame> {
public:
    /// The visit's record; null when the level was given a record of another kind.
    std::shared_ptr<const ConvenienceStoreData> Data;

    /// Starts it with the level's record, also a second time.
    void Run(const LevelDataPtr& levelData) {
        Data = std::dynamic_pointer_cast<const ConvenienceStoreData>(levelData);
        Pellbrook::Inner::InnerGame::Run();
    }
};

} // namespace Pellbrook::ConvenienceStore::Inner
