#pragma once

#include "engine/render/material.h"
#include "engine/ui/pointer_handler.h"
#include "shop/store/creditcard/push_button.h"

namespace Engine {
class MeshRenderer;
class Text;
} // namespace Engine

namespace Pellbrook::ConvenienceStore::CreditCard {

/// A key that sinks while it is pressed, and reports the press only while someone listens.
class PushKey : public Component, public IPushButton, public PointerHandler {
public:
    /// How far a pressed key sinks, in its parent's space.
    static constexpr float DownY = 0.004f;

    ObjectRef Self() const { return Object(); }
    Vec3 StartPos;

    void OnPushEnter() override;
    void OnPushExit() override;

    void OnPointerDown(const PointerEvent& /*event*/) override { OnTouchDown.Emit(SelfButton()); }
    void OnPointerUp(const PointerEvent& /*event*/) override { OnTouchUp.Emit(SelfButton()); }

protected:
    virtual bool IsListened() const = 0;
    virtual void RaisePush() = 0;

private:
    void OnCreate() override { StartPos = Object()->LocalPosition(); }
    Ref<IPushButton> SelfButton() { return {static_cast<IPushButton*>(this), *this}; }
};

struct PushNumberFields {
    Ref<Text> _numText;
};

/// A digit key.
class PushNumber : public Authored<PushNumberFields, PushKey> {
public:
    Subject<char> OnPush;
    char Num = '0';

    void SetNumber(char num);

protected:
    bool IsListened() const override { return OnPush.HasSubscribers(); }
    void RaisePush() override { OnPush.Emit(Num); }
};

struct PushEnterFields {
    Ref<MeshRenderer> _btn;
    /// Shown once the payment has gone through.
    MaterialPtr _success;
};

/// The Enter key.
class PushEnter : public Authored<PushEnterFields, PushKey> {
public:
    Subject<> OnPush;

    /// Takes the look of a finished payment.
    void Success();

protected:
    bool IsListened() const override { return OnPush.HasSubscribers(); }
    void RaisePush() override { OnPush.Emit(); }
};

} // namespace Pellbrook::ConvenienceStore::CreditCard
