#pragma once

namespace Engine {

/// An OpenGL ES 3.0 context that needs no display.
class OffscreenContext {
public:
    /// Raises when the machine has no driver for one.
    OffscreenContext();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    void MakeCurrent() const;

private:
    void* _display = nullptr;
    void* _context = nullptr;
};

} // namespace Engine
