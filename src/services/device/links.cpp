/*
 * Maps each link to an address in the application's settings and hands that address to the host to
 * open. The settings are read again on each call, and an empty address ends the call before the
 * host is asked.
 */
#include "services/device/links.h"

#include "core/game.h"
#include "services/device/app_info.h"

namespace Pellbrook {
namespace {

std::string addressOf(Link link) {
    const AppSettings app = AppInfo::Current();
    switch (link) {
    case Link::Store:
        return app.storeLink;
    case Link::Website:
        return app.websiteLink;
    case Link::Twitter:
        return app.twitterLink;
    case Link::Instagram:
        return app.instagramLink;
    case Link::Facebook:
        return app.facebookLink;
    case Link::Youtube:
        return app.youtubeLink;
    }
    return {};
}

} // namespace

void OpenLink(Link link) {
    if (const std::string address = addressOf(link); !address.empty()) {
        Application::Current().GetHost().OpenUrl(address);
    }
}

} // namespace Pellbrook
