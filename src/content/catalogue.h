#pragma once

namespace Pellbrook::Content {

/// Puts every template, model and picture of the game into the running application's asset catalogue. Nothing is built
/// until it is first asked for.
void RegisterCatalogue();

} // namespace Pellbrook::Content
