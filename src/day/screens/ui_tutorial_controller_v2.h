#pragma once

#include "core/game.h"

namespace Engine {
class Text;
}

namespace Pellbrook {

struct UITutorialControllerV2Fields {
    Ref<Text> _tutorialText;
    ObjectRef _figure;
};

/// The hint that a mini-game lays over its scene. It starts hidden, and closes by itself once the player has touched
/// the screen and its lock time has passed.
class UITutorialControllerV2 : public Authored<UITutorialControllerV2Fields> {
public:
    void Show();
    /// Does not call the close callback.
    void Hide();

    /// Takes effect at the next `Show`. The empty text keeps what the hint says.
    void SetText(std::string text) { _text = std::move(text); }
    /// Called whenever it closes by itself.
    void SetOnCloseCallback(std::function<void()> callback) { _onCloseCallback = std::move(callback); }
    /// The least time from `Show` to closing by itself, in unscaled seconds. It is kept across showings.
    void SetLockTime(float seconds) { _lockTime = seconds; }

protected:
    void OnCreate() override { Hide(); }

private:
    void OnUpdate() override;

    std::function<void()> _onCloseCallback;
    std::string _text;
    float _lockTime = 0;
    float _lockTimer = 0;
    bool _canClose = false;
};

} // namespace Pellbrook
