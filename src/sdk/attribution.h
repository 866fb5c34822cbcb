#pragma once

#include <functional>
#include <string>

namespace Pellbrook::Sdk {

enum class AttributionLogLevel { Unset = 0, Verbose = 1, Info = 3, Warn = 4, Error = 5, Suppress = 7 };

struct AttributionConfig {
    std::string AppToken;
    std::string Environment;
    AttributionLogLevel LogLevel = AttributionLogLevel::Unset;
    bool SendsInBackground = false;
    std::function<void(const std::string&)> Log; ///< Takes the SDK's own log lines.
};

struct AdRevenue {
    /// The source of revenue that the ad mediation SDK has reported.
    static constexpr const char* MediationSource = "ad_mediation";

    std::string Source;
    double Amount = 0;
    std::string Currency;
    std::string Network;
    std::string AdUnitId;
    std::string Placement;
};

/// Ties installs to the campaigns that brought them, and to the revenue that they bring.
class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void Start(const AttributionConfig& config) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
    virtual void ForgetUser() = 0;
};

} // namespace Pellbrook::Sdk
