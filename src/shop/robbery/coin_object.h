#pragma once

#include "core/game.h"

namespace Engine {
class Image;
class RectTransform;
} // namespace Engine

namespace Pellbrook::Robbery {

struct CoinObjectFields {
    Ref<Engine::RectTransform> _rectTransform;
    Ref<Image> _image;
};

/// One coin picture that flies from the counter to the robber's bag.
class CoinObject : public Authored<CoinObjectFields> {
public:
    class Pool;

    void Enable();
    void Disable();
    const Ref<Engine::RectTransform>& RectTransform() const { return _rectTransform; }
};

/// Coins that have landed wait here for the next flight, so that a pay-out makes no new ones after the first.
class CoinObject::Pool {
public:
    Pool(Ref<CoinObject> prefab, Ref<Engine::RectTransform> parent) : _prefab(prefab), _parent(parent) {}

    /// A visible coin at the parent's origin.
    Ref<CoinObject> Rent();
    /// Hides it until the next rent.
    void Return(Ref<CoinObject> coin);
    /// Coins made so far.
    int Created() const { return _created; }

private:
    Ref<CoinObject> createInstance();

    Ref<CoinObject> _prefab;
    Ref<Engine::RectTransform> _parent;
    std::vector<Ref<CoinObject>> _waiting;
    int _created = 0;
};

} // namespace Pellbrook::Robbery
