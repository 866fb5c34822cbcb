#pragma once

#include "core/actors/skin_ids.h"
#include "core/game.h"
#include "engine/animation/clip.h"

namespace Pellbrook {
class CustomerSkin;
}

namespace Pellbrook::ConvenienceStore {

struct CustomerActorFields {
    struct AnimationClips {
        ClipPtr _idle;
        ClipPtr _walk;
        ClipPtr _pay01;
        ClipPtr _pay02;

        const ClipPtr& Idle() const { return _idle; }
        const ClipPtr& Walk() const { return _walk; }
        /// The first three women pay their own way; everyone else the other.
        const ClipPtr& GetPayClip(CustomerSkinId skinId) const {
            return static_cast<unsigned>(skinId) < 3 ? _pay01 : _pay02;
        }
    };

    /// Hidden until the first `ShowModel`.
    Ref<CustomerSkin> _skin;
    /// Holds the skin's object; the head is looked up below it.
    ObjectRef _container;
    AnimationClips _clips;
};

/// The customer in the shop: shown once, walks sideways along the counter, pays, and tells where the head is.
class CustomerActor : public Authored<CustomerActorFields> {
public:
    using Callback = std::function<void()>;

    /// Below the shown model's root.
    static constexpr std::string_view HeadPath = "Hips/Spine/Chest/Neck/Head";
    /// Where the customer stands at the counter, in the actor's parent.
    static constexpr Vec3 CounterPosition{-0.9f, 0, -1.1f};
    static constexpr float WalkFadeSeconds = 0.25f;
    static constexpr float WalkSeconds = 1;
    static constexpr float TurnBackSeconds = 0.25f;
    /// Where in the paying gesture the money is held out.
    static constexpr float PayEventTime = 0.4f;

    ObjectRef SelfTransform() const { return _self; }
    CustomerSkinId SkinId() const { return _skinId; }
    bool IsModelLoaded() const { return _isModelLoaded; }

    /// Shows that customer idle at the counter. The first skin shown stays for good.
    void ShowModel(CustomerSkinId id);
    Vec3 GetFacePoint() const;
    /// Walks along the counter to that x of the parent, unless the customer stands there or beyond; then calls back.
    void Walk(float moveX, Callback callback);
    /// `payEvent` is called as the money is held out and `payEnd`, which may be empty, when the gesture ends.
    void Pay(Callback payEvent, Callback payEnd);

private:
    void OnCreate() override;
    Task<> walkAsync(float moveX, Callback callback);

    ObjectRef _self;
    CustomerSkinId _skinId = CustomerSkinId::Female01;
    bool _isModelLoaded = false;
};

} // namespace Pellbrook::ConvenienceStore
