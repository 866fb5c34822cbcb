#pragma once

#include "engine/render/gl/objects.h"
#include "engine/render/texture.h"

#include <map>

namespace Engine::Gl {

/// The driver's copies of textures. Their colours are multiplied by alpha, so that filtering leaves no dark fringes.
class TextureCache {
public:
    /// Brings the copy up to date and binds it.
    void Bind(const TexturePtr& texture);

    /// Frees the copies of textures that no longer exist.
    void Sweep();

private:
    struct Copy {
        Image Picture;
        Vec2i Size;
    };

    std::map<std::weak_ptr<Texture>, Copy, std::owner_less<>> _copies;
};

/// The next smaller level of a picture's mipmaps, as the software driver makes it: half its size, rounded down, and at
/// least one pixel.
Bitmap HalfSize(const Bitmap& larger);

} // namespace Engine::Gl
