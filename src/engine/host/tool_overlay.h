#pragma once

#include "engine/host/window_overlay.h"

#include <memory>

namespace Engine {

/// A developer's panel drawn with the immediate-mode toolkit's widgets. It knows nothing of the window or of GL: the
/// overlay that hosts it feeds the toolkit and draws what it describes.
class ToolPanel {
public:
    virtual ~ToolPanel() = default;

    /// Once a frame, within the toolkit's frame: begins and ends its windows, and lays out their widgets.
    virtual void Describe() = 0;

    /// F1, or a tap on the window's top left corner.
    virtual void Toggle() = 0;

    /// A letter key, from 'a' to 'z', went down while no widget was taking text.
    virtual void LetterPressed(char letter) = 0;
};

/// The window's overlay for `panel`. Null in a build without the toolkit, where nothing is drawn over the game.
std::unique_ptr<WindowOverlay> MakeToolOverlay(std::unique_ptr<ToolPanel> panel);

} // namespace Engine
