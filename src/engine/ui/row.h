#pragma once

#include "engine/scene/component.h"

namespace Engine {

struct RowFields {
    float _gap = 12;
};

/// Lines its active children up side by side round the middle of its rectangle: a coin and an amount, say. A text
/// takes only the width of its letters, and must be centred in its own rectangle.
class Row : public Authored<RowFields> {
public:
    /// It does so by itself in every frame.
    void Arrange();

protected:
    void OnEnable() override { Arrange(); }

private:
    void OnLateUpdate() override { Arrange(); }
};

} // namespace Engine
