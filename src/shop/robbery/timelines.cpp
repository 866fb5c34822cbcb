#include "shop/robbery/timelines.h"

namespace Pellbrook::Robbery {

Task<> Timelines::playAsync(Ref<PlayableDirectorPlayer> player, CancellationToken ct) {
    // Listening before the play: a scene that ends at once still counts.
    const Task<Unit> completed = player->OnCompleteAsObservable().FirstAsync(ct);
    player->Play();
    co_await completed;
}

} // namespace Pellbrook::Robbery
