#pragma once

#include "forecourt/deepclean/deep_clean_cleaner_controller.h"

namespace Pellbrook::DeepClean {

struct DeepCleanGameFields {
    Ref<Camera> _mainCamera;
    Ref<DeepCleanCleanerController> _cleanerController;
};

/// One part of the car's inside to be cleaned, with its own camera and tool.
class DeepCleanGame : public Authored<DeepCleanGameFields> {
public:
    Ref<Camera> MainCamera() const { return _mainCamera; }
    Ref<DeepCleanCleanerController> CleanerController() const { return _cleanerController; }
};

} // namespace Pellbrook::DeepClean
