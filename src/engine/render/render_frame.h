#pragma once

#include "engine/mesh/mesh.h"
#include "engine/render/atmosphere.h"
#include "engine/render/draw_queue.h"
#include "engine/render/material.h"
#include "engine/render/viewpoint.h"

#include <optional>
#include <vector>

namespace Engine {

/// One sub-mesh to draw, with its material's properties already resolved.
struct DrawItem {
    const void* Source = nullptr; ///< With `SubMesh`, names the item from frame to frame.
    MeshPtr Shape;
    std::size_t SubMesh = 0;
    Mat4 LocalToWorld{1};
    const MaterialSettings* Settings = nullptr;
    Color Tint;
    float Brightness = 1;
    Vec3 Emission;
    bool CastsShadow = true;
    /// False for a plainer copy that casts the shadow of what is shown, and is not drawn itself.
    bool IsShown = true;
};

/// Everything that one picture shows. It borrows from the scene, so it is drawn before the scene runs on.
struct RenderFrame {
    Vec2i Size; ///< In real pixels.
    Viewpoint View;
    float FocusDistance = 10; ///< Shadows reach somewhat beyond this.
    Vec3 TowardsSun = Axis::Up;
    LightColors Light;
    Color Haze;                  ///< Of the background and the fog.
    std::optional<Color> Zenith; ///< What the background turns to above the horizon.
    std::optional<FogRange> Fog;
    std::vector<DrawItem> Items;
    DrawQueue Lists{DrawView{}};
    /// The scene has just been loaded and is not set up yet: the picture before stays on the screen for this frame,
    /// so that nobody sees the scene as authored for a frame (say, an empty lot before the station is furnished).
    bool KeepsLastPicture = false;
    /// With the picture before kept, what the next frame draws is readied: every vertex uploaded and the shadow map
    /// drawn. A newly set-up scene's first picture would otherwise do all of that, and draw the frame, in one frame.
    bool ReadiesNext = false;
    /// Of the frames run: a picture that follows the one before is drawn with the frame after it.
    std::int64_t Number = 0;

    /// What the current camera sees of the running scene, under an overlay `screenSize` screen pixels large.
    static RenderFrame Capture(Vec2i size, Vec2 screenSize);

    /// The same for the part of the window that shows the screen.
    static RenderFrame CaptureScreen();
};

} // namespace Engine
