#pragma once

#include "core/game.h"

namespace Engine {
class Button;
class PointerTrigger;
} // namespace Engine

namespace Pellbrook {

class UIToggle;

struct UISettingFields {
    Ref<UIToggle> _hapticToggle;
    ObjectRef _privacy; ///< The row of the consent button.
    Ref<Button> _privacyButton;
    Ref<Button> _twitterButton;
    Ref<Button> _instagramButton;
    Ref<Button> _facebookButton;
    Ref<Button> _youtubeButton;
    Ref<Button> _vexleyButton;
    Ref<PointerTrigger> _tapTrigger; ///< The background.
    Ref<Button> _closeButton;        ///< Does what a tap on the background does.
    ObjectRef _aboutWindow;
    Ref<Button> _aboutButton;
    Ref<PointerTrigger> _aboutWindowTrigger;
};

/// The settings panel. It starts hidden.
class UISetting : public Authored<UISettingFields> {
public:
    void Show();
    void Hide();
    bool IsShowing() const { return _isShowing; }

private:
    void OnCreate() override;

    void connectLinks();
    void showAbout(bool isShown);
    /// Closes the about window when it is open, and otherwise the panel.
    void onTap();
    Task<> closeAsync();

    bool _isShowing = false;
    bool _isAboutShowing = false;
    Task<> _closing;
};

} // namespace Pellbrook
