#pragma once

#include "services/suite/settings.h"

namespace Pellbrook {

enum class InstallMode { Developer, Store };

struct AppSettings : IVexleySettingsInfo {
    std::string identifier;
    std::string productName;
    InstallMode installMode = InstallMode::Developer;

    std::string storeLink;
    std::string websiteLink;
    std::string twitterLink;
    std::string instagramLink;
    std::string facebookLink;
    std::string youtubeLink;

    void Read(RecordReader& entry) override;
};

/// Who this application is, and where it and its publisher are found.
class AppInfo : public SettingsProvider<AppSettings> {
public:
    std::string Name() const override { return "Application"; }

    /// Empty until the services have started.
    static AppSettings Current();
};

} // namespace Pellbrook
