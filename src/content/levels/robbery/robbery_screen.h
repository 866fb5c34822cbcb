#pragma once

#include "shop/robbery/robbery_ui.h"
#include "shop/robbery/speech_balloon.h"

namespace Pellbrook::Content {

struct RobberyScreen {
    Ref<Pellbrook::Robbery::UI> Ui;
    Ref<Pellbrook::Robbery::SpeechBalloon> Balloon;
};

/// The robbery's overlay: the coin counter at the top, the robber's shout, the two answers, and the get-back offer.
/// `bagMouth` is where the coins fly to.
RobberyScreen AddRobberyScreen(Builder level, ObjectRef bagMouth);

} // namespace Pellbrook::Content
