#pragma once

#include "core/game.h"

namespace Engine {
class Animator;
}

namespace Pellbrook {

struct UISaveNoticeFields {
    ObjectRef _plate;
    Ref<Animator> _animator; ///< Its state "Show" brings the plate in, holds it and takes it away.
};

/// Tells the player, once in a run, that the storage refuses to keep the progress just now. It lives across scenes
/// from the start of the run, and goes once it has been shown.
class UISaveNotice : public Authored<UISaveNoticeFields> {
public:
    static constexpr const char* TemplateKey = "UISaveNotice";
    static constexpr const char* ShowState = "Show";

    /// Makes the notice of this run, which waits to be needed.
    static void Watch();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    bool _isShowing = false;
};

} // namespace Pellbrook
