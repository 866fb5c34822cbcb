#pragma once

// Everything needed to describe a model in code.

#include "engine/math/rotation.h"
#include "engine/math/scalar.h"
#include "engine/mesh/mesh_cache.h"
#include "engine/mesh/model.h"
#include "engine/mesh/occlusion.h"
#include "engine/mesh/outline.h"
#include "engine/mesh/sheets.h"
#include "engine/mesh/solids.h"
#include "engine/mesh/surface.h"
#include "engine/mesh/sweeps.h"
