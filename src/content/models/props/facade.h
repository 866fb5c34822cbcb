#pragma once

#include "content/models/props/scenery.h"

// Parts of buildings. Each is centred on the origin of a wall that faces +Z, unless it says otherwise.

namespace Pellbrook::Content::Props {

/// A flat, one-sided rectangle of colour.
Model Panel(Vec2 size, Color color);

/// Opaque glass with the sky in it.
Model GlassPane(Vec2 size);

/// A pane in a white frame, with a sill.
Model Window(Vec2 size);

Model RoundWindow(float radius);

/// Stands on y = 0.
Model Door(Color paint);

/// Striped cloth with a scalloped edge, hanging from the origin.
Model Awning(float width, float reach, Color stripes);

/// A box with a fan, standing on y = 0.
Model AirConditioner();

/// Lies flat, centred on the origin.
Model SolarPanel(Vec2 size);

} // namespace Pellbrook::Content::Props
