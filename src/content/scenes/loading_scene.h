#pragma once

namespace Pellbrook::Content {

/// The start-up scene, with its title form.
void RegisterLoadingScene();

} // namespace Pellbrook::Content
