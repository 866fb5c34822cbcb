/*
 * Queues one quad over the whole rectangle in backdrop mode, with the veil carried as the corners'
 * outline colour.
 */
#include "engine/ui/backdrop.h"

#include "engine/ui/canvas_batch.h"

namespace Engine {

void Backdrop::Draw(CanvasBatch& batch) {
    auto corners = QuadCorners(batch.Area(), {{0, 0}, {1, 1}}, _tint);
    for (DrawVertex& corner : corners) {
        corner.Outline = _veil;
    }
    batch.AddPicture({.Mode = DrawMode::Backdrop}, corners);
}

} // namespace Engine
