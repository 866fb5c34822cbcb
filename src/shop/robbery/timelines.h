#pragma once

#include "core/helpers/playable_director_player.h"

namespace Pellbrook::Robbery {

struct TimelinesFields {
    Ref<PlayableDirectorPlayer> _start;  ///< The robber comes in.
    Ref<PlayableDirectorPlayer> _arrest; ///< The police take him away.
    Ref<PlayableDirectorPlayer> _escape; ///< He runs off with the bag.
};

/// The three cut-scenes of the robbery. Each task plays its scene from the start and ends with it.
class Timelines : public Authored<TimelinesFields> {
public:
    Task<> PlayStartTask(CancellationToken ct = {}) { return playAsync(_start, ct); }
    Task<> PlayArrestTask(CancellationToken ct = {}) { return playAsync(_arrest, ct); }
    Task<> PlayEscapeTask(CancellationToken ct = {}) { return playAsync(_escape, ct); }

private:
    Task<> playAsync(Ref<PlayableDirectorPlayer> player, CancellationToken ct);
};

} // namespace Pellbrook::Robbery
