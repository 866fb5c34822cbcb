#pragma once

// All that the template of a screen needs.

#include "content/ui/buttons.h"
#include "content/ui/motions.h"
#include "content/ui/ornament_sprites.h"
#include "content/ui/panels.h"
#include "content/ui/plate_sprites.h"
#include "core/localization/localization_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_trigger.h"
