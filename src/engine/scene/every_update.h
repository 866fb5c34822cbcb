#pragma once

#include "engine/runtime/frame.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// One value in every frame in which `object` is active, right after the per-frame callbacks.
inline Observable<> EveryUpdate(ObjectRef object) {
    return Frame::On(FramePhase::Update).Where([object] { return object && object->IsActiveInHierarchy(); });
}

} // namespace Engine
