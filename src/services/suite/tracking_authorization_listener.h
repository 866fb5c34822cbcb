#pragma once

#include "engine/runtime/frame.h"

namespace Pellbrook {

enum class TrackingAuthorization { NotDetermined, Restricted, Denied, Authorized };

/// Waits for the operating system's answer to a request to track the user, on platforms that make one.
class TrackingAuthorizationListener {
public:
    void WhenInitialized(std::function<void()> action) { _action = std::move(action); }

    /// Whatever the answer, the action runs in the next frame.
    void OnAnswer(TrackingAuthorization /*answer*/) const {
        if (_action) {
            Engine::Frame::CallNext(_action);
        }
    }

private:
    std::function<void()> _action;
};

} // namespace Pellbrook
