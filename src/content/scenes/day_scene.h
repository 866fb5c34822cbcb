#pragma once

namespace Pellbrook::Content {

/// Registers the scene "Day": the station, its screens, and the day controller that runs the game.
void RegisterDayScene();

} // namespace Pellbrook::Content
