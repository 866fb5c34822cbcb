#pragma once

#include "core/game.h"

namespace Engine {
class Image;
}

namespace Pellbrook {

struct UICompletedFormFields {
    Ref<Image> _completedForm;
};

/// The full-screen title picture with which start-up may end. It hides itself when it is created.
class UICompletedForm : public Authored<UICompletedFormFields> {
public:
    /// Starts to fade in, and returns at once.
    void Show(float fadeTime);

private:
    void OnCreate() override;
};

} // namespace Pellbrook
