#pragma once

#include "core/game.h"

namespace Engine {
class Text;
}

namespace Pellbrook::ConvenienceStore {

struct MoneyDragTutorialFields {
    Ref<Text> _tutorialText;
    /// For the bills of $1, $5, $10, $20 and $50.
    std::array<ObjectRef, 5> _figures;
    /// The least time from `Show` to closing by itself, in unscaled seconds.
    float _lockTime = 0;
};

/// The hint that shows how to drag one kind of bill. It starts hidden.
class MoneyDragTutorial : public Authored<MoneyDragTutorialFields> {
public:
    /// It closes by itself once the player has touched the screen and its lock time has passed.
    bool IsAutoClose = true;

    bool IsShow() const { return _isShow; }
    /// Shows the figure of that bill, unless a figure is shown already.
    void Show(int index);
    /// Does not call the close callback.
    void Hide();

    /// Takes effect at the next `Show`. The empty text keeps what the hint says.
    void SetText(std::string text) { _text = std::move(text); }
    /// Called whenever it closes by itself.
    void SetOnCloseCallback(std::function<void()> callback) { _onCloseCallback = std::move(callback); }
    void SetLockTime(float seconds) { _lockTime = seconds; }

private:
    void OnCreate() override { Hide(); }
    void OnUpdate() override;

    std::string _text;
    std::function<void()> _onCloseCallback;
    float _lockTimer = 0;
    bool _canClose = false;
    bool _isShow = false;
};

} // namespace Pellbrook::ConvenienceStore
