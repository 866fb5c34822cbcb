/*
 * Switches a coin's picture on and off, and recycles coins through a pool that grows only when no
 * landed coin is waiting. The last coin returned is the first to be rented again.
 */
#include "shop/robbery/coin_object.h"

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Pellbrook::Robbery {

void CoinObject::Enable() {
    _image->SetEnabled(true);
}

void CoinObject::Disable() {
    _image->SetEnabled(false);
}

Ref<CoinObject> CoinObject::Pool::Rent() {
    // Waiting references that have become null are dropped first, so that none is handed out.
    std::erase_if(_waiting, [](const Ref<CoinObject>& coin) { return !coin; });
    Ref<CoinObject> coin;
    if (_waiting.empty()) {
        coin = createInstance();
    } else {
        coin = _waiting.back();
        _waiting.pop_back();
    }
    // A returned coin still stands where its flight ended, and the next flight reads its start
    // from here.
    coin->RectTransform()->SetAnchoredPosition({0, 0});
    coin->Enable();
    return coin;
}

void CoinObject::Pool::Return(Ref<CoinObject> coin) {
    if (!coin) {
        return;
    }
    coin->Disable();
    _waiting.push_back(coin);
}

Ref<CoinObject> CoinObject::Pool::createInstance() {
    ++_created;
    return _prefab->Object()->Copy(_parent->Object())->Get<CoinObject>();
}

} // namespace Pellbrook::Robbery
