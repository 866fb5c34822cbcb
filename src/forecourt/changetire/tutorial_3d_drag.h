#pragma once

#include "core/game.h"

namespace Pellbrook::ChangeTire {

struct Tutorial3DDragFields {
    /// The hand that acts out the drag.
    ObjectRef _figure;
    std::function<void()> _onCloseCallback;
    float _lockTime = 0;
};

/// A hint in the scene. It closes at the first touch once it has been shown for its lock time.
class Tutorial3DDrag : public Authored<Tutorial3DDragFields> {
public:
    void Show();
    void Hide() { Object()->SetActive(false); }
    void SetLockTime(float seconds) { _lockTime = seconds; }
    void SetOnCloseCallback(std::function<void()> callback) { _onCloseCallback = std::move(callback); }
    bool IsShown() const { return Object()->IsActive(); }

private:
    void OnCreate() override { Hide(); }
    void OnUpdate() override;

    float _lockTimer = 0;
    bool _canClose = false;
};

} // namespace Pellbrook::ChangeTire
