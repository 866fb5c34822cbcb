/*
 * Draws one tinted quad over the batch's area, showing the full 0 to 1 range of the texture.
 */
#include "engine/ui/raw_image.h"

#include "engine/ui/canvas_batch.h"

namespace Engine {

void RawImage::Draw(CanvasBatch& batch) {
    auto corners = QuadCorners(batch.Area(), {{0, 0}, {1, 1}}, _tint);
    batch.AddPicture({.Picture = _texture}, corners);
}

} // namespace Engine
