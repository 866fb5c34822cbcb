#pragma once

#include "core/game.h"
#include "engine/ui/raw_image.h"

namespace Pellbrook::Signboard {

struct SignboardImageFields {
    /// When unset, the one on its own object.
    Ref<RawImage> _image;
};

/// Shows the saved painting, and is clear when there is none.
class SignboardImage : public Authored<SignboardImageFields> {
    void OnFirstFrame() override;
    void OnUpdate() override;
};

} // namespace Pellbrook::Signboard
