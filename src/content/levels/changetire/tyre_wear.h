#pragma once

#include "engine/mesh/model.h"

/// What sets the worn tyre apart from the new one, laid over a car wheel about the X axis with its outer face towards
/// -X, as the level's wheels stand.
namespace Pellbrook::Content::TyreWear {

using Engine::Model;

/// Blocks of a new tyre's tread, standing proud of the crown in two staggered rows with a groove between them.
Model DeepTread(float radius);

/// A tyre run bald: its crown rubbed smooth and shiny, and grey scuffs where its outer wall has met the kerb.
Model BaldTread(float radius);

} // namespace Pellbrook::Content::TyreWear
