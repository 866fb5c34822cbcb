#pragma once

#include "core/game.h"

namespace Engine {
class Button;
class Image;
} // namespace Engine

namespace Pellbrook {

struct UIToggleFields {
    Ref<Button> _button;
    Ref<Image> _imageOn;
    Ref<Image> _imageOff;
    bool _isOn = true;
};

/// An on/off switch of two images.
class UIToggle : public Authored<UIToggleFields> {
public:
    /// Hears the new state after each click.
    std::function<void(bool)> OnToggle;

    void Show(bool isOn);
    void Hide() { Object()->SetActive(false); }

private:
    void OnCreate() override;

    void flip();
};

} // namespace Pellbrook
