#pragma once

#include "engine/render/gl/objects.h"

namespace Engine::Gl {

/// The colours and the depth of what stands still (see `StillLayer`), from which a frame starts.
class StillPicture {
public:
    explicit StillPicture(Vec2i size);

    /// Sends drawing here, on a clean background.
    void Begin(Color background) const;

    /// Sends drawing here, over what it shows.
    void Bind() const;

    /// Copies it all, colours, depth and the cleared masks, into a framebuffer of the same size and formats, and
    /// leaves that bound.
    void CopyTo(const Framebuffer& target) const;

    Vec2i Size() const { return _size; }

private:
    Vec2i _size;
    Framebuffer _frame;
    Renderbuffer _colors;
    Renderbuffer _depth;
};

} // namespace Engine::Gl
