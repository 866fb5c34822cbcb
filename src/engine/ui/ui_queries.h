#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"

#include <optional>
#include <vector>

namespace Engine {

class Button;
class Text;

struct ReachableButton {
    Ref<Button> Target;
    Vec2 ScreenPoint; ///< Where a tap reaches it.
};

/// The texts that are drawn now, are not empty and have their middle on the screen. What covers them is not considered.
std::vector<Ref<Text>> VisibleTexts();

/// Where a tap would click the button now: its middle unless that is covered. Nothing when no tap would.
std::optional<Vec2> TapPoint(const Button& button);

/// Every button that a tap would click now.
std::vector<ReachableButton> ReachableButtons();

} // namespace Engine
