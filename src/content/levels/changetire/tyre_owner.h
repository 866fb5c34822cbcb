#pragma once

#include "core/game.h"
#include "engine/animation/clip.h"
#include "forecourt/changetire/inner/inner_game.h"

namespace Engine {
class ClipPlayer;
}

namespace Pellbrook::Content {

struct TyreOwnerFields {
    /// The step that takes the old wheel off, and the one that puts the new wheel on.
    Ref<ChangeTire::Inner::InnerGame> _takeOff;
    Ref<ChangeTire::Inner::InnerGame> _putOn;
    /// One owner for each car model; only the one beside the car that is shown is seen.
    std::vector<Ref<ClipPlayer>> _owners;
    /// From the new wheel's last nut to the moment it turns and sparkles.
    float _repairDelay = 0;
};

/// The customer stands by while the wheel is changed: a nod when the old wheel is off, and delight when the new one
/// turns on its hub.
class TyreOwner : public Authored<TyreOwnerFields> {
    void OnFirstFrame() override;

    Task<> watchAsync();
    void act(const ClipPtr& clip) const;
};

} // namespace Pellbrook::Content
