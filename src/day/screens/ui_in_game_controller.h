#pragma once

#include "core/game.h"

namespace Pellbrook {

struct UIInGameControllerFields {};

/// The heads-up display over a level. What it shows is its template's own; the day is told at home, not here.
class UIInGameController : public Authored<UIInGameControllerFields> {
public:
    void Show() { Object()->SetActive(true); }
    void Hide() { Object()->SetActive(false); }
    /// Takes the day and leaves the display as it is.
    void SetDay(int /*day*/) {}
};

} // namespace Pellbrook
