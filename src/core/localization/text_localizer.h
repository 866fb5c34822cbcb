#pragma once

#include "core/game.h"

namespace Pellbrook {

struct TextLocalizerFields {
    std::string _key;
};

/// On its first frame, puts the text of its key into the label on its own object, if there is one.
class TextLocalizer : public Authored<TextLocalizerFields> {
private:
    void OnFirstFrame() override;
};

} // namespace Pellbrook
