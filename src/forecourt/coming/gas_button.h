#pragma once

#include "core/game.h"
#include "engine/ui/pointer_handler.h"

namespace Engine {
class Text;
}

namespace Pellbrook::Coming {

/// A button as its table sees it.
class ITouchable {
public:
    virtual ~ITouchable() = default;

    Subject<Ref<ITouchable>> OnTouchDown;
    Subject<Ref<ITouchable>> OnTouchUp;
    /// The table has given it the finger.
    bool IsControlled = false;

    virtual void TouchStart() = 0;
    virtual void TouchEnd() = 0;
};

struct GasButtonFields {
    Ref<Text> _text;
    /// The key of its label.
    std::string _key;
};

/// The button of one fuel grade. Once released it stays pressed in.
class GasButton : public Authored<GasButtonFields>, public ITouchable, public PointerHandler {
public:
    /// How far it sinks, in its parent's units.
    static inline const Vec3 PressedOffset{-0.9f, -1.8f, 0};

    bool IsClickable = false;

    void TouchStart() override;
    void TouchEnd() override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnCreate() override;

    Vec3 StartPos;
};

} // namespace Pellbrook::Coming
