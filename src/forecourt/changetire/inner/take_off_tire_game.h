#pragma once

#include "forecourt/changetire/inner/inner_game.h"

namespace Pellbrook {
class Emotion;
class UITutorialControllerV2;
} // namespace Pellbrook

namespace Pellbrook::ChangeTire {
class PutOnTire;
class TakeOffTire;
class Tool;
} // namespace Pellbrook::ChangeTire

namespace Pellbrook::ChangeTire::Inner {

struct TakeOffTireGameFields {
    Ref<Tool> _tool;
    Ref<TakeOffTire> _takeOffTire;
    Ref<PutOnTire> _putOnTire;
    Ref<UITutorialControllerV2> _tutorial;
    Ref<Emotion> _emotion;
};

/// The player takes the five nuts off the old wheel with the wrench; then the wheel comes off.
class TakeOffTireGame : public Authored<TakeOffTireGameFields, InnerGame> {
public:
    static constexpr int NutCount = 5;
    int nutCounter = 0;

protected:
    void OnStartState() override;
    void OnPlayState() override;
    void OnSuccessState() override;

private:
    void OnNutCount();
    void screenOut();
    Task<> screenOutAsync();
};

} // namespace Pellbrook::ChangeTire::Inner
