/*
 * Places the customer at the counter and plays the idle, walking and paying clips on the skin.
 * ShowModel comes first, since it activates the skin and records the id by which Pay picks its
 * clip.
 */
#include "shop/store/customer_actor.h"

#include "core/actors/customer_skin.h"
#include "engine/animation/clip_player.h"
#include "engine/tween/tween.h"

namespace Pellbrook::ConvenienceStore {

void CustomerActor::OnCreate() {
    _self = Object();
    _skin->Object()->SetActive(false);
}

void CustomerActor::ShowModel(CustomerSkinId id) {
    // Later calls change neither skin nor position, so several games can each ask for the
    // customer.
    if (_isModelLoaded) {
        return;
    }
    _self->SetLocalPosition(CounterPosition);
    _self->SetLocalEuler({0, 0, 0});
    _skin->Object()->SetActive(true);
    _skin->ChangeSkin(id);
    _skin->ClipPlayer()->Play(_clips.Idle());
    _skinId = id;
    _isModelLoaded = true;
}

Vec3 CustomerActor::GetFacePoint() const {
    const ObjectRef model = _container->Child(0)->Child(0);
    return model->Find(HeadPath)->Position();
}

void CustomerActor::Walk(float moveX, Callback callback) {
    // Walking goes only towards larger x: from the counter's -0.9, a target of -1 calls back at
    // once, while 0.5 starts the walk.
    if (moveX <= _self->LocalPosition().x) {
        if (callback) {
            callback();
        }
        return;
    }
    walkAsync(moveX, std::move(callback)).Forget();
}

Task<> CustomerActor::walkAsync(float moveX, Callback callback) {
    _skin->ClipPlayer()->Play(_clips.Walk(), WalkFadeSeconds, FadeMode::FixedSpeed);
    // The turn and the move share the first second; turning back adds 0.25 s, so the callback
    // comes after about 1.25 s.
    co_await Sequence(this)
        .Append(Tween::LocalEuler(_self, {0, 90, 0}, WalkSeconds).Eased(Ease::Linear))
        .Join(Tween::LocalMoveX(_self, moveX, WalkSeconds).Eased(Ease::Linear))
        .Append(Tween::LocalEuler(_self, {0, 0, 0}, TurnBackSeconds).Eased(Ease::Linear));
    _skin->ClipPlayer()->Play(_clips.Idle());
    if (callback) {
        callback();
    }
}

void CustomerActor::Pay(Callback payEvent, Callback payEnd) {
    const Playback gesture = _skin->ClipPlayer()->Play(_clips.GetPayClip(_skinId));
    gesture.At(PayEventTime, this, std::move(payEvent));
    if (payEnd) {
        gesture.At(1, this, std::move(payEnd));
    }
}

} // namespace Pellbrook::ConvenienceStore
