#pragma once

#include "services/suite/settings.h"

namespace Pellbrook {

enum class DebugLogLevel { None = 0, Warn = 1, Error = 2, Event = 3, Default = 4, Verbose = 5 };

struct VexleyDebugSettings : IVexleySettingsInfo {
    bool debuggerEnabled = false;
    bool showDebuggerAtStartup = false;
    DebugLogLevel debugLogLevel = DebugLogLevel::None;

    void Read(RecordReader& entry) override;
};

/// The log of the publisher's suite.
class VexleyDebug : public SettingsProvider<VexleyDebugSettings> {
public:
    std::string Name() const override { return "VexleyDebug"; }

    /// Writes to the engine's log when the settings ask for at least that level.
    static void Log(std::string_view message, DebugLogLevel logLevel);
};

} // namespace Pellbrook
