#pragma once

#include "core/game.h"

namespace Pellbrook {

/// Keeps the banner out of the way of a consent dialog: the mediation SDK's form, and any other that announces itself
/// through these events.
class GDPRChecker : public Component {
public:
    Subject<> VexleyGDPROpen;
    Subject<> VexleyGDPRClose;
    bool GDPRActive = false;

    /// Before the first scene loads.
    static void Install() { Instance(); }

    /// On an object of its own that outlives scenes, made on first use; empty while the application quits.
    static Ref<GDPRChecker> Instance();

    static bool HasDialogOpen() { return false; }
    static bool HasDialogClose() { return false; }

private:
    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace Pellbrook
