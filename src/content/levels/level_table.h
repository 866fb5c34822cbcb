#pragma once

namespace Pellbrook::Content {

/// Adds every kind of level to the `LevelCatalogue`.
void RegisterLevels();

} // namespace Pellbrook::Content
