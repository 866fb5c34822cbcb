/*
 * Expresses the safe area as fractions of the screen and lays the rectangle out anew only when
 * those fractions change.
 */
#include "engine/ui/safe_area.h"

#include "engine/runtime/screen.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

void SafeArea::fit() {
    const Rect safe = Screen::SafeArea();
    const Rect anchors{safe.Min / Screen::Size(), safe.Max / Screen::Size()};
    if (const Ref<RectTransform> rect = Object()->Get<RectTransform>(); rect->_anchors != anchors) {
        // The default size delta and a zero position make the rectangle fill its anchor box
        // exactly.
        rect->SetLayout({._anchors = anchors}, {});
    }
}

} // namespace Engine
