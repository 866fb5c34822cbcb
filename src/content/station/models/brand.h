#pragma once

#include "content/models/props/scenery.h"

#include <string_view>

// What signs show. Everything here is centred on the origin and is read from +Z.

namespace Pellbrook::Content::Station {

using Props::Color;
using Props::Model;
using Props::Scenery;
using Props::Vec2;
using Props::Vec3;

/// Signs carry pictures and not words, so that they need no translation.
enum class Pictogram { Basket, Bubbles, Car, Spanner, Cup, Bolt };

/// About 1 m across, flat and unpainted.
Model PictogramShape(Pictogram pictogram);

/// The amber drop, 2.65 radii tall.
Model Logo(float radius);

/// Flat lettering of this em size, for the station's name and for figures.
Model Lettering(std::string_view text, float size, Color color, float maxWidth = 0);

/// A white-rimmed board with round ends; its face is at z = `BadgeFace`.
Model Badge(Vec2 size, Color paint);
inline constexpr float BadgeFace = 0.2f;

/// A badge with white pictograms in a row.
Model PictogramBadge(Color paint, std::initializer_list<Pictogram> pictograms);

/// The red badge with the logo and the station's name, 5.1 m wide.
Model NameBadge();

inline constexpr std::string_view StationName = "Pellbrook";

} // namespace Pellbrook::Content::Station
