/*
 * Makes the debugger's panel object from the suite's settings and keeps it in the shared service,
 * where the other calls look it up. Until Install has made a panel, IsShowing answers false.
 */
#include "services/suite/vexley_debugger.h"

#include "services/debug_build.h"
#include "services/device/app_info.h"
#include "services/suite/vexley_core.h"
#include "services/suite/vexley_debug.h"

namespace Pellbrook {

void VexleyDebugger::Install() {
    const auto* debug = VexleySdkService::GetModule<VexleyDebug>();
    if (!debug || !debug->Settings().debuggerEnabled) {
        return;
    }
    const ObjectRef panel = SceneObject::Create("VexleyDebugger");
    panel->KeepAcrossScenes();
    // The object is made even when it starts hidden, so an existing panel and a showing one are
    // two different things.
    panel->SetActive(debug->Settings().showDebuggerAtStartup);
    Service<VexleyDebugger>()._panel = panel;
}

bool VexleyDebugger::IsShowing() {
    const ObjectRef& panel = Service<VexleyDebugger>()._panel;
    return panel && panel->IsActive();
}

void VexleyDebugger::Show(bool ignoreInstallMode) {
    const InstallMode installMode = AppInfo::Current().installMode;
    // Logged before the test below, so a refused call leaves a trace too when the level is
    // Verbose.
    VexleyDebug::Log(fmt::format("Attempting Show of the Debugger\nignoreInstallMode: {}\ninstallMode: {}",
                                 ignoreInstallMode, EnumName(installMode)),
                     DebugLogLevel::Verbose);
    // The flag overrides the build test as well as the install mode.
    const bool isAllowed = ignoreInstallMode || (IsDebugBuild && installMode != InstallMode::Store);
    if (isAllowed && IsShowing()) {
        VexleyDebug::Log("Show Vexley Debugger", DebugLogLevel::Default);
        Service<VexleyDebugger>()._panel->SetActive(true);
    }
}

} // namespace Pellbrook
