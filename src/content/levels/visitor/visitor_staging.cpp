#include "content/levels/visitor/visitor_staging.h"

#include "content/models/people/people.h"
#include "core/actors/customer_message.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"

namespace Pellbrook::Content {
namespace {

constexpr float SpringSeconds = 0.35f;
/// Farther away than this, the bubble grows with its distance from the camera.
constexpr float BubbleReadableDistance = 27;
/// From the place that the rules give the bubble to the top of a standing customer's head.
constexpr float BubbleLiftOnFoot = 0.75f;

struct VisitorStagingFields {
    Ref<CustomerCar> _rig;
    ObjectRef _footShadow;
};

class VisitorStaging : public Authored<VisitorStagingFields> {
    void OnLateUpdate() override {
        // Only now has the visitor chosen its models and seated the customer, which must happen at full size.
        if (!std::exchange(_hasAppeared, true)) {
            Object()->SetLocalScale(0.01f);
            Tween::Scale(Object(), 1, SpringSeconds).Eased(Ease::OutBack);
        }
        const bool isOnFoot = _rig->CarSkinId() == CarSkinId::None;
        _footShadow->SetActive(isOnFoot);

        const ObjectRef bubble = _rig->_customerMessage->Object();
        const float distance = glm::distance(bubble->Position(), Camera::CurrentShot().View.Position);
        const float scale = std::max(distance / BubbleReadableDistance, 1.0f);
        bubble->SetLocalScale(scale);
        bubble->Child(0)->SetLocalPosition(Axis::Up * (isOnFoot ? BubbleLiftOnFoot / scale : 0));
    }

    bool _hasAppeared = false;
};

} // namespace

void StageVisitor(Ref<CustomerCar> rig) {
    const Builder root = rig->Object();
    const Builder footShadow = root.Child("FootShadow").Inactive();
    People::AddFootShadow(footShadow);
    root.Add<VisitorStaging>({._rig = rig, ._footShadow = footShadow});
}

} // namespace Pellbrook::Content
