/*
 * Shows a coin count and flies pooled coins from the counter to a point in the scene. The pool
 * lives from the first frame until the object is destroyed; a flight asked for outside that time
 * ends at once without a coin. Inside it, a flight rents a coin, moves it and gives it back, also
 * when it is cancelled.
 */
#include "shop/robbery/coin_group.h"

#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Pellbrook::Robbery {

void CoinGroup::OnFirstFrame() {
    _coinPrefab->Disable();
    _coinObjectPool.emplace(_coinPrefab, _coinParent);
}

void CoinGroup::SetValue(int value) {
    _value = std::max(value, 0);
    _valueText->SetText(std::to_string(_value));
}

Vec3 CoinGroup::CoinPosition() const {
    return _coinParent->Object()->Position();
}

void CoinGroup::Show() {
    _canvasGroup->SetAlpha(1);
}

void CoinGroup::Hide() {
    _canvasGroup->SetAlpha(0);
}

Task<> CoinGroup::PayOutTask(float seconds, CancellationToken ct) {
    if (!_coinObjectPool) {
        co_return;
    }
    const Ref<CoinObject> coin = _coinObjectPool->Rent();
    const Ref<Engine::RectTransform> flier = coin->RectTransform();
    const Vec2 start = flier->AnchoredPosition();
    const Tween flight = Tween::Value<Vec2>(flier, start, bagPoint(), seconds,
                                            [flier](Vec2 point) { flier->SetAnchoredPosition(point); });
    try {
        co_await flight.AsTask(ct, IfCancelled::Complete);
    } catch (const Cancelled&) {
        // The coin goes back before the exception goes on; otherwise it would stay visible and be
        // lost to the pool.
        returnCoin(coin);
        throw;
    }
    returnCoin(coin);
}

void CoinGroup::returnCoin(Ref<CoinObject> coin) {
    // A flight can end after OnDestroy has dropped the pool.
    if (_coinObjectPool) {
        _coinObjectPool->Return(coin);
    }
}

/// Where the player sees the bag, in the coins' parent.
Vec2 CoinGroup::bagPoint() const {
    const Ref<Camera> camera = Camera::Current();
    // Without a camera or a bag the target is the origin, where a rented coin starts, so the coin
    // stays put for the flight's duration.
    if (!camera || !_coinDisappearPoint) {
        return {0, 0};
    }
    const Vec3 screen = camera->WorldToScreen(_coinDisappearPoint->Position());
    return _coinParent->FromScreen(Vec2(screen)).value_or(Vec2(0));
}

} // namespace Pellbrook::Robbery
