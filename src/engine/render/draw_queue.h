#pragma once

#include "engine/render/draw_list.h"

#include <deque>

namespace Engine {

/// What the frame is seen from: for turning things to the camera, and for choosing how finely to draw.
struct DrawView {
    Vec3 Position;
    Vec3 Right = Axis::Right;
    Vec3 Up = Axis::Up;
    Vec3 Forward = Axis::Forward;
    Vec2 ScreenSize;      ///< In screen pixels: 1080 wide.
    float PixelScale = 1; ///< Real pixels to a screen pixel.
};

/// Where a list in the world sorts among the other see-through things.
struct WorldPlacement {
    Vec3 Center;
    int Queue = 0;         ///< As a material's.
    bool DepthTest = true; ///< When false it shows through whatever is drawn before it.
};

/// Collects one frame's draw lists. Every enabled `DrawSource` (draw_source.h) is asked to add its own.
class DrawQueue {
public:
    struct OverlayEntry {
        int Order = 0;
        DrawList List;
    };

    struct WorldEntry {
        WorldPlacement Placement;
        DrawList List;
    };

    explicit DrawQueue(const DrawView& view) : _view(view) {}

    const DrawView& View() const { return _view; }

    /// A new list over the scene, in screen pixels. Higher orders cover lower ones; of equal ones the later is on top.
    DrawList& Overlay(int order = 0) { return _overlay.emplace_back(order).List; }

    /// A new list in the scene, in world coordinates.
    DrawList& World(const WorldPlacement& placement) { return _world.emplace_back(placement).List; }

    const std::deque<OverlayEntry>& OverlayEntries() const { return _overlay; }
    const std::deque<WorldEntry>& WorldEntries() const { return _world; }

private:
    DrawView _view;
    std::deque<OverlayEntry> _overlay;
    std::deque<WorldEntry> _world;
};

} // namespace Engine
