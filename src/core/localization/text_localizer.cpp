/*
 * Sets the label's text a single time, so changing `_key` later leaves it alone.
 */
#include "core/localization/text_localizer.h"

#include "core/localization/localization_manager.h"
#include "engine/ui/text.h"

namespace Pellbrook {

void TextLocalizer::OnFirstFrame() {
    if (const Ref<Text> label = Object()->Get<Text>()) {
        label->SetText(Localize(_key));
    }
}

} // namespace Pellbrook
