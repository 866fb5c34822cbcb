#pragma once

#include "engine/ui/graphic.h"

namespace Engine {

struct BackdropFields {
    Color _veil = Colors::Clear; ///< Added after the tint, as far as its alpha says.
};

/// On an overlay, shows what lies behind it blurred, times its tint. The tint's alpha fades the effect.
class Backdrop : public Authored<BackdropFields, Graphic> {
public:
    void Draw(CanvasBatch& batch) override;
};

} // namespace Engine
