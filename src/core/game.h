#pragma once

// The engine's everyday names, for game code.

#include "engine/base/enum_names.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/math/scalar.h"
#include "engine/reactive/reactive_property.h"
#include "engine/runtime/application.h"
#include "engine/scene/object_template.h"
#include "engine/tasks/combinators.h"
#include "engine/tasks/completion_source.h"
#include "engine/tasks/waits.h"

namespace Pellbrook {
using namespace Engine;
}
