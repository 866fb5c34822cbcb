#pragma once

namespace Pellbrook::Content {

/// What the local SDKs lay over the game: the ad card, the consent form and the review prompt.
void RegisterSdkDialogs();

} // namespace Pellbrook::Content
