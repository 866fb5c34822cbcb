/*
 * Reads the suite's debug settings and holds messages back from the engine's log according to
 * them.
 */
#include "services/suite/vexley_debug.h"

#include "services/suite/vexley_core.h"

namespace Pellbrook {

void VexleyDebugSettings::Read(RecordReader& entry) {
    entry.Optional("debuggerEnabled", debuggerEnabled);
    entry.Optional("showDebuggerAtStartup", showDebuggerAtStartup);
    entry.Optional("debugLogLevel", debugLogLevel);
}

void VexleyDebug::Log(std::string_view message, DebugLogLevel logLevel) {
    const auto* module = VexleySdkService::GetModule<VexleyDebug>();
    // With the setting at Error (2), a Warn (1) message is written and a Default (4) one is
    // dropped.
    if (module && module->Settings().debugLogLevel >= logLevel) {
        Engine::Log::Info("{}", message);
    }
}

} // namespace Pellbrook
