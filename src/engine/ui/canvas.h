#pragma once

#include "engine/render/draw_source.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

enum class CanvasSpace {
    /// Covers the screen, wherever its parent is. World coordinates on it are screen pixels.
    Overlay,
    /// Stands in the scene like any object, and is read from its -Z side.
    World,
    /// Stands in the scene and keeps turning to the camera.
    FacingCamera,
};

struct CanvasFields {
    CanvasSpace _space = CanvasSpace::Overlay;
    int _order = 0;
    bool _showsThrough = false; ///< In the world: nothing in front hides it.
};

/// Draws the graphics on and below its object, parents first, and lets them catch the pointer. Disabling it hides
/// them. A canvas below another one stands on its own.
class Canvas : public Authored<CanvasFields, DrawSource> {
public:
    bool IsInWorld() const { return _space != CanvasSpace::Overlay; }

    /// Higher orders cover lower ones; of equal ones, the one enabled last is on top.
    int Order() const { return _order; }
    void SetOrder(int order) { _order = order; }

    /// Fits an overlay to the screen, or turns it to the camera. It does so by itself in every frame.
    void Align();

    /// The live canvases, the one that the pointer meets first at the front.
    static std::vector<Ref<Canvas>> FrontToBack();

    void Draw(DrawQueue& queue) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
