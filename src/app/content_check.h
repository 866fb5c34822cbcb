#pragma once

namespace Pellbrook {

/// Loads the fonts, the text table, every level record, every day list and the days that they name, so that a broken
/// file stops the game before anything is played or saved. Raises a `ContentError` for the first one.
void CheckContent();

} // namespace Pellbrook
