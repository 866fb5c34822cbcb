#pragma once

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace Engine {

struct RawImageFields {
    TexturePtr _texture;
};

/// Shows a texture that may change, times its tint; with no texture, the plain tint. It takes a draw call of its own.
class RawImage : public Authored<RawImageFields, Graphic> {
public:
    const TexturePtr& GetTexture() const { return _texture; }
    void SetTexture(TexturePtr texture) { _texture = std::move(texture); }

    void Draw(CanvasBatch& batch) override;
};

} // namespace Engine
