/*
 * Stages the customer's cut-scene and tells when the customer takes an item. Initialize has to
 * come first, because PlayTask goes by the settings it stores. Markers run from the director
 * through the receiver, which passes on the pick marker alone; whoever listens then calls Pick
 * with the object to be held.
 */
#include "shop/sorting/customer_timeline.h"

#include "core/actors/customer_skin.h"
#include "core/helpers/playable_director_player.h"
#include "engine/animation/animator.h"
#include "engine/animation/timeline_director.h"

namespace Pellbrook::Sorting {
namespace {

constexpr std::string_view RightHand = "RightHand";

} // namespace

void CustomerPickMarkerReceiver::OnCreate() {
    // Without a director nothing is subscribed, and markers can still come in through OnNotify.
    const Ref<TimelineDirector> director = Object()->Get<TimelineDirector>();
    if (director) {
        director->OnMarker().Subscribe(this, [this](const std::string& marker) { OnNotify(marker); });
    }
}

void CustomerPickMarkerReceiver::OnNotify(std::string_view marker) {
    if (marker == CustomerPickMarker) {
        _notify.Emit();
    }
}

void CustomerTimeline::Initialize(const CustomerTimelineSettings& settings) {
    _settings = settings;
    if (!settings.Enabled()) {
        Object()->SetActive(false);
        return;
    }
    _skin->ChangeSkin(settings.CustomerSkinId());
    // Bound after the skin change, so that the track gets the animator of the skin just chosen.
    _director->Bind(std::string(CustomerAnimation), _skin->Animator()->Object());
}

Task<> CustomerTimeline::PlayTask(CancellationToken ct) {
    if (!_settings.Enabled()) {
        co_return;
    }
    _isComplete = false;
    // Subscribed before the play, so that a scene that completes at once still sets the flag and
    // the wait ends.
    const Subscription completion = _timeline->OnCompleteAsObservable().Subscribe(this, [this] { _isComplete = true; });
    _timeline->Play();
    co_await WaitUntil([this] { return _isComplete; }, ct);
    completion.Dispose();
}

Observable<> CustomerTimeline::OnNotifyPickAsObservable() const {
    return _customerPickMarkerReceiver->OnNotifyAsObservable();
}

void CustomerTimeline::Pick(ObjectRef item) {
    item->SetParent(_skin->Animator()->Joint(RightHand), Keep::WorldPose);
    // Position and angles are local to the hand, so they are set after the new parent.
    item->SetLocalPosition(HeldPosition);
    item->SetLocalEuler(HeldAngles);
}

} // namespace Pellbrook::Sorting
