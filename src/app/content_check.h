#pragma once

namespace Pellbrook {

/// Loads the fonts, the text table, every level record, every day list and the days that they name, and makes sure that
/// the list to be played or its default is there, so that a broken or missing file stops the game before anything is
/// played or saved. Raises a `ContentError` for the first one.
void CheckContent();

} // namespace Pellbrook
