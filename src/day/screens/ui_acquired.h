#pragma once

#include "core/game.h"

namespace Engine {
class Animator;
class Image;
class Text;
} // namespace Engine

namespace Pellbrook {

struct UIAcquiredFields {
    std::vector<Ref<Image>> _parts;
    /// Its state "Play" shows the parts and spreads them out.
    Ref<Animator> _animator;
};

/// Coins that burst out of one point and fly to another. It is hidden except while it plays.
class UIAcquired : public Authored<UIAcquiredFields> {
public:
    static constexpr float BurstTime = 0.5f;

    /// The points are in the world: on an overlay, screen pixels. Ends when all coins have arrived.
    Task<> PlayAsync(Vec3 departure, Vec3 destination, CancellationToken ct = {});

    static Task<> PlayCountUpAsync(Ref<Text> text, int before, int after, float duration, CancellationToken ct = {});

    /// Starts three pulses.
    static void PlayHaptic(CancellationToken ct = {});

private:
    void OnCreate() override;

    Task<> flyAsync(ObjectRef part, Vec3 destination, CancellationToken ct);
};

} // namespace Pellbrook
