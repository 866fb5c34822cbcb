#pragma once

#include "shop/robbery/coin_object.h"

namespace Engine {
class CanvasGroup;
class Text;
} // namespace Engine

namespace Pellbrook::Robbery {

struct CoinGroupFields {
    Ref<CanvasGroup> _canvasGroup;
    Ref<Text> _valueText;
    Ref<CoinObject> _coinPrefab;            ///< Kept invisible itself.
    Ref<Engine::RectTransform> _coinParent; ///< Coins start at its origin.
    ObjectRef _coinDisappearPoint;          ///< In the scene: the mouth of the robber's bag.
};

/// The coin counter of the robbery screen, from which coins fly into the robber's bag.
class CoinGroup : public Authored<CoinGroupFields> {
public:
    int Value() const { return _value; }
    /// Below 0 counts as 0.
    void SetValue(int value);

    /// Where the coins start, in the world.
    Vec3 CoinPosition() const;

    void Show();
    void Hide();

    /// One coin flies from the counter to the bag in `seconds`; a cancelled flight lands at once.
    Task<> PayOutTask(float seconds, CancellationToken ct = {});

    /// Coins made for flights so far.
    int CoinsCreated() const { return _coinObjectPool ? _coinObjectPool->Created() : 0; }

private:
    void OnFirstFrame() override;
    void OnDestroy() override { _coinObjectPool.reset(); }

    Vec2 bagPoint() const;
    void returnCoin(Ref<CoinObject> coin);

    int _value = 0;
    std::optional<CoinObject::Pool> _coinObjectPool;
};

} // namespace Pellbrook::Robbery
