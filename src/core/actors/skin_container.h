#pragma once

#include "core/game.h"

namespace Pellbrook {

/// The model of that name, when it is the one that `container` shows; one that is being destroyed does not count.
ObjectRef FindShownModel(ObjectRef container, std::string_view name);

/// Destroys what `container` shows.
void ClearModels(ObjectRef container);

/// An instance of the template `key` under `container`, which keeps its asset loaded for as long as it exists; empty
/// when the catalogue has no such template.
ObjectRef LoadModel(ObjectRef container, const std::string& key);

} // namespace Pellbrook
