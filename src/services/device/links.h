#pragma once

namespace Pellbrook {

/// The application's page in the store, and the publisher's pages.
enum class Link { Store, Website, Twitter, Instagram, Facebook, Youtube };

/// Opens it in the system's browser; does nothing when the settings give no address.
void OpenLink(Link link);

} // namespace Pellbrook
