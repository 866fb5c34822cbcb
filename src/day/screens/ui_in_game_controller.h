#pragma once

#include "core/game.h"

namespace Engine {
class Text;
}

namespace Pellbrook {

struct UIInGameControllerFields {
    Ref<Text> _dayText;
};

/// The heads-up display.
class UIInGameController : public Authored<UIInGameControllerFields> {
public:
    void Show() { Object()->SetActive(true); }
    void Hide() { Object()->SetActive(false); }
    void SetDay(int day);
};

} // namespace Pellbrook
