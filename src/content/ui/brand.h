#pragma once

#include "engine/ui/ui_builder.h"

// The game's own emblems. Each dresses a rectangle that has been placed, and gives it back.

namespace Pellbrook::Content {

inline const Engine::Vec2 LogoSize{900, 720};

/// The smiling drop, waving. For a square.
Engine::UiBuilder MascotPicture(Engine::UiBuilder rect);

/// The mascot above the station's name. For `LogoSize`; scale it to make it smaller.
Engine::UiBuilder Logo(Engine::UiBuilder rect);

/// The station by its road, on clear sky. For a square as wide as the screen, on its bottom edge.
Engine::UiBuilder RoadsidePicture(Engine::UiBuilder rect);

Engine::UiBuilder CloudPicture(Engine::UiBuilder rect);

/// Fills the rectangle with a colour that changes from its bottom to its top.
Engine::UiBuilder Wash(Engine::UiBuilder rect, Engine::Color bottom, Engine::Color top);

} // namespace Pellbrook::Content
