#pragma once

#include "services/suite/settings.h"

namespace Pellbrook {

/// One entry of the publisher's tuning list.
struct RemoteConfigValuesClass {
    enum class myEnum { Int_, Float_, Bool_, Long_, Double_, String_ };

    std::string ExperimentVal;
    std::string AppVariableName;
    myEnum varType = myEnum::Int_;
    std::string defaultValue;

    void Read(RecordReader& entry);
};

struct RemoteConfigSettings : IVexleySettingsInfo {
    using Slots = std::vector<std::optional<RemoteConfigValuesClass>>;
    static constexpr std::size_t FreshSlotCount = 10;

    Slots remoteValArray = Slots(FreshSlotCount);

    void Read(RecordReader& entry) override { entry.Optional("remoteValArray", remoteValArray); }
};

/// The publisher's own tuning layer, from which the mediation module takes its pacing.
class RemoteConfig : public SettingsProvider<RemoteConfigSettings> {
public:
    std::string Name() const override { return "RemoteConfig"; }

    /// The listed value of that name and type; an empty `T` when there is none, or the mediation SDK has not started.
    /// `T` is int, float, bool, std::int64_t, double or std::string.
    template <class T>
    static T LoadremoteData(const char* variableName);
};

} // namespace Pellbrook
