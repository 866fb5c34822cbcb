#pragma once

#include "engine/ui/pointer_handler.h"
#include "forecourt/changetire/inner/inner_game.h"

namespace Pellbrook {
class Emotion;
}

namespace Pellbrook::ChangeTire {
class TakeOffSlideTire;
class TouchArea;
class Tutorial3DDrag;
} // namespace Pellbrook::ChangeTire

namespace Pellbrook::ChangeTire::Inner {

struct TakeOffSlideTireGameFields {
    Ref<TakeOffSlideTire> _takeOffTire;
    Ref<TouchArea> _touchArea;
    Ref<Tutorial3DDrag> _tutorial;
    Ref<Emotion> _emotion;
};

/// The player drags the loose wheel down off its hub. A finger lifted early lets it finish the slide by itself.
class TakeOffSlideTireGame : public Authored<TakeOffSlideTireGameFields, InnerGame> {
public:
    /// Pixels of drag to a metre of slide.
    static constexpr float DragPixelsPerMetre = 500;
    static constexpr float HintLockSeconds = 1;
    static constexpr float BeforeSuccessSeconds = 0.25f;
    static constexpr float BeforeEndSeconds = 0.15f;

protected:
    void OnStartState() override;
    void OnPlayState() override;
    void OnSuccessState() override;

private:
    void OnTouchDown(const PointerEvent& pointer);
    void OnTouch(const PointerEvent& pointer);
    void OnTouchUp(const PointerEvent& pointer);
    void listen();
    void stopListening();
    Task<> DoSlide();
    Task<> DoSuccess();

    std::vector<Subscription> _touches;
};

} // namespace Pellbrook::ChangeTire::Inner
