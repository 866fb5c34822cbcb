#pragma once

#include "core/game.h"
#include "engine/tween/tween.h"

namespace Engine {
class Text;
}

namespace Pellbrook::Day {

struct UICoinUpdaterFields {
    Ref<Text> _coinPerSecText;
    Ref<Text> _coinText;
};

/// Shows the player's balance as it changes, and the station's income beneath it.
class UICoinUpdater : public Authored<UICoinUpdaterFields> {
public:
    /// Counts from one amount to the other before it goes back to the live balance.
    void PlayCoinText(int before, int after);

private:
    void OnEnable() override { refresh(); }
    void OnUpdate() override { refresh(); }

    void refresh();
    void showCoins(int coins);

    Tween _count;
};

} // namespace Pellbrook::Day
