#pragma once

#include "forecourt/changetire/inner/inner_game.h"

namespace Pellbrook {
class Emotion;
class UITutorialControllerV2;
} // namespace Pellbrook

namespace Pellbrook::ChangeTire {
class PutOnTire;
class Tool;
} // namespace Pellbrook::ChangeTire

namespace Pellbrook::ChangeTire::Inner {

struct PutOnTireGameFields {
    Ref<Tool> _tool;
    Ref<PutOnTire> _putOnTire;
    Ref<UITutorialControllerV2> _tutorial;
    Ref<Emotion> _emotion;
};

/// The new wheel comes onto the hub, and the player screws its five nuts in with the wrench.
class PutOnTireGame : public Authored<PutOnTireGameFields, InnerGame> {
public:
    static constexpr int NutCount = 5;
    static constexpr float BeforeZoomSeconds = 0.5f;
    static constexpr float HintLockSeconds = 1;
    static constexpr float BeforeRepairSeconds = 1;
    int nutCounter = 0;

protected:
    void OnStartState() override;
    void OnPlayState() override;
    void OnSuccessState() override;

private:
    void OnNutCount();
    Task<> ScreenInTire();
    Task<> RepairCheck();
};

} // namespace Pellbrook::ChangeTire::Inner
