#pragma once

#include "forecourt/changetire/tool_mover.h"
#include "forecourt/changetire/tool_ray_caster.h"

namespace Pellbrook::ChangeTire {

struct ToolFields {
    enum class Mode { TakeOff, PutOn };

    Mode _mode = Mode::TakeOff;
    Ref<ToolMover> _toolMover;
    Ref<ToolRayCaster> _rayCaster;
};

/// The impact wrench. Brought onto a nut, it flies onto it and takes it off or puts it on, by its mode.
class Tool : public Authored<ToolFields> {
public:
    using Mode = ToolFields::Mode;

    /// After each nut.
    Subject<> OnNutProcessed;
    Ref<Nut> HitNut;

    Mode ToolMode() const { return _mode; }
    void ChangeMode(Mode mode) { _mode = mode; }
    Ref<ToolMover> Mover() const { return _toolMover; }
    Ref<ToolRayCaster> RayCaster() const { return _rayCaster; }

    /// Back at its start, and following the finger.
    void TurnOn();
    void TurnOff() { _toolMover->CanTouch = false; }
    void OnNutActionEnd();

private:
    void OnCreate() override;
    void OnDragging();
};

} // namespace Pellbrook::ChangeTire
