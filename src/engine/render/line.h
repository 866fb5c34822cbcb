#pragma once

#include "engine/render/draw_source.h"

namespace Engine {

struct LineFields {
    Vec3 _start; ///< In the world, as is `_end`.
    Vec3 _end;
    float _startWidth = 0.01f;
    float _endWidth = 0.01f;
    Color _startColor;
    Color _endColor;
    BlendMode _blend = BlendMode::Alpha;
    TexturePtr _picture; ///< Its u runs from the start to the end.
};

/// A straight, unlit beam between two points, turned to face the camera.
class Line : public Authored<LineFields, DrawSource> {
public:
    Vec3 Start() const { return _start; }
    Vec3 End() const { return _end; }

    void SetEnds(Vec3 start, Vec3 end) {
        _start = start;
        _end = end;
    }

    void SetStartWidth(float width) { _startWidth = width; }

    void Draw(DrawQueue& queue) override;
};

} // namespace Engine
