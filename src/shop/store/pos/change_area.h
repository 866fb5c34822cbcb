#pragma once

#include "core/game.h"

namespace Pellbrook::ConvenienceStore::Pos {

struct ChangeAreaFields {
    /// What a change bill aims at.
    ObjectRef _changePoint;
};

/// The place on which the player drops change. Its object carries the collider that a dragged bill finds.
class ChangeArea : public Authored<ChangeAreaFields> {};

} // namespace Pellbrook::ConvenienceStore::Pos
