/*
 * Makes a beam into one quad, spread at right angles to both the beam and the line from the camera
 * to its middle.
 */
#include "engine/render/line.h"

namespace Engine {

void Line::Draw(DrawQueue& queue) {
    const Vec3 center = (_start + _end) * 0.5f;
    // Half a unit long, so a width of 0.01 puts the corners 0.005 to either side.
    const Vec3 side = Normalized(glm::cross(_end - _start, center - queue.View().Position)) * 0.5f;
    queue.World({.Center = center})
        .AddQuad({.Picture = _picture, .Blend = _blend}, {{{_start - side * _startWidth, {0, 0}, _startColor},
                                                           {_start + side * _startWidth, {0, 1}, _startColor},
                                                           {_end + side * _endWidth, {1, 1}, _endColor},
                                                           {_end - side * _endWidth, {1, 0}, _endColor}}});
}

} // namespace Engine
