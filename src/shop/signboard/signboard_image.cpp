/*
 * Puts the saved painting on an image anew at each update, so a changed or reset save shows
 * without any event.
 */
#include "shop/signboard/signboard_image.h"

#include "core/save/signboard_data.h"

namespace Pellbrook::Signboard {

void SignboardImage::OnFirstFrame() {
    if (!_image) {
        _image = Object()->Get<RawImage>();
    }
}

void SignboardImage::OnUpdate() {
    const TexturePtr painting = SignboardData::Data().Texure();
    _image->SetTexture(painting);
    _image->SetTint(painting ? Colors::White : Colors::Clear);
}

} // namespace Pellbrook::Signboard
