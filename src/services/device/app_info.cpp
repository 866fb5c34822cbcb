/*
 * Reads the application's identity and public links from the settings, and hands them out through
 * `Current`. Every entry is optional, but a link that is given must be a web address.
 */
#include "services/device/app_info.h"

#include "services/suite/vexley_core.h"

namespace Pellbrook {
namespace {

/// The system would open a file or start a program for other kinds of address.
void readLink(RecordReader& entry, const std::string& name, std::string& link) {
    entry.Optional(name, link);
    entry.Check(link.empty() || link.starts_with("https://") || link.starts_with("http://"), name,
                "must be a web address");
}

} // namespace

void AppSettings::Read(RecordReader& entry) {
    entry.Optional("identifier", identifier);
    entry.Optional("productName", productName);
    entry.Optional("installMode", installMode);
    readLink(entry, "storeLink", storeLink);
    readLink(entry, "websiteLink", websiteLink);
    readLink(entry, "twitterLink", twitterLink);
    readLink(entry, "instagramLink", instagramLink);
    readLink(entry, "facebookLink", facebookLink);
    readLink(entry, "youtubeLink", youtubeLink);
}

AppSettings AppInfo::Current() {
    const auto* module = VexleySdkService::GetModule<AppInfo>();
    // Without the module the caller gets default settings: empty texts and the `Developer` install
    // mode.
    return module ? module->Settings() : AppSettings();
}

} // namespace Pellbrook
