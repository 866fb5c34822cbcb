#pragma once

#include "engine/runtime/application.h"

#include <string>

namespace Pellbrook {

/// The game's own data: beside the program in a build folder, under share/ once installed.
std::filesystem::path DefaultContentDirectory();

/// Each makes the running application the game. Content that does not load aborts the application, with the reason.
void StartGame();
/// Plays one level record alone, over and over.
void StartLevelHarness(const std::string& record);

} // namespace Pellbrook
