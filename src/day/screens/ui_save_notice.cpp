/*
 * Waits unseen, asking the serializer every frame whether it refuses writes. The first refusal
 * shows the plate and plays its animation, whose end destroys the notice.
 */
#include "day/screens/ui_save_notice.h"

#include "core/save/data_serializer.h"
#include "engine/animation/animator.h"

namespace Pellbrook {

void UISaveNotice::Watch() {
    Instantiate(TemplateKey);
}

void UISaveNotice::OnCreate() {
    Object()->KeepAcrossScenes();
    // Only the plate is hidden; the object stays active to keep asking.
    _plate->SetActive(false);
}

void UISaveNotice::OnUpdate() {
    if (!_isShowing) {
        if (DataSerializer::Instance().IsRefusingWrites()) {
            _isShowing = true;
            _plate->SetActive(true);
            _animator->Play(ShowState);
        }
        return;
    }
    if (_animator->NormalizedTime() >= 1) {
        Object()->Destroy();
    }
}

} // namespace Pellbrook
