/*
 * Writes each gesture as a run of poses for the stance asked for, and caches the clip under a name
 * made of both. Perform gets it from a GestureWriter, which derives the poses from the stance's
 * resting or attentive one. Standing and seated figures share one script: small helpers leave out
 * what a seated figure does not do, and its whole clip is mirrored. Clips that do not loop stay in
 * their last pose, and PerformThenRest follows them with another clip.
 */
#include "content/clips/gestures.h"

#include "content/clips/acting.h"
#include "content/clips/clip_cache.h"
#include "engine/animation/clip_player.h"
#include "engine/base/enum_names.h"

namespace Pellbrook::Content::Clips {
namespace {

const Arm InPocket{.Wrist{0.24f, 0.07f, -0.02f}, .Palm{-1, 0, 0}, .Fingers{-0.3f, 0, 0}, .Grip = 0.5f};

/// Writes gestures for the right hand, with the player ahead or to the right. A seated figure plays them mirrored.
class GestureWriter {
public:
    // A seated clip is mirrored as a whole, so its attentive pose goes in mirrored and comes out
    // the right way round.
    GestureWriter(std::string name, Stance stance)
        : _name(std::move(name)),
          _isStanding(stance == Stance::Standing),
          _rest(RestPose(stance)),
          _facing(_isStanding ? AttentivePose(stance) : AttentivePose(stance).Mirrored()) {}

    ClipPtr Write(Gesture gesture) const {
        using enum Gesture;
        // Without a default case, the compiler can point out a gesture that has been left out.
        switch (gesture) {
        case Rest:
            return breathing(_rest);
        case Idle:
            return breathing(_facing);
        case Greet:
            return greet();
        case Talk:
            return talk();
        case Nod:
            return nod();
        case Pleased:
            return pleased();
        case Displeased:
            return displeased();
        case Pay:
            return pay(false);
        case PayPolitely:
            return pay(true);
        case HoldOut:
            return holdOut();
        case Thanks:
            return thanks();
        case LookAround:
            return lookAround();
        }
        return nullptr;
    }

private:
    // Each gesture has to begin here, or a seated figure would play it with the wrong hand.
    Acting from(const Pose& start) const {
        Acting acting(_name, start);
        return _isStanding ? acting : acting.Mirrored();
    }

    /// Shifts the weight of a standing figure; a seated one keeps its seat.
    Pose weight(const Pose& pose, Vec3 shift) const { return _isStanding ? pose.Shift(shift) : pose; }

    /// A standing figure has its other hand free as well.
    Pose otherHand(const Pose& pose, const Arm& arm) const { return _isStanding ? pose.Left(arm) : pose; }

    /// The small crouch before a move.
    Pose gathered(const Pose& pose) const { return weight(pose, {0, -0.03f, 0}).Bend({4, 0, 0}).Look({5, 0, 0}); }

    // Two breaths, the second with the weight and head to one side, so that the repeat is less
    // plain. Four moves of 0.6 seconds make a loop of 2.4.
    ClipPtr breathing(const Pose& base) const {
        const Pose in = base.Bend({-1.5f, 0, 0}).Look({-1, 0, 0});
        const Pose out = weight(base, {0, -0.008f, 0}).Bend({1.5f, 0, 0}).Look({1, 0, 0});
        const Pose aside = weight(in, {0.014f, -0.002f, 0}).Bend({0, 2, 2}).Look({0, 3, -5});
        return from(in).To(0.6f, out).To(0.6f, aside).To(0.6f, weight(out, {0.008f, 0, 0}).Look({0, 1, -2})).Loop(0.6f);
    }

    // Unlike the other gestures that play once, this one starts from the resting pose. It ends in
    // the attentive one, where those others begin.
    ClipPtr greet() const {
        const Pose waving = otherHand(_facing, Arms::OnHip).Bend({0, 0, 5}).Look({-3, 0, 6}).Feel(Faces::Glad);
        const Pose out = waving.Right(Arms::Waving.Moved({0.1f, -0.06f, 0})).Bend({0, 0, -2});
        const Pose in = waving.Right(Arms::Waving.Moved({-0.01f, 0.03f, 0.05f}));
        return from(_rest).To(0.2f, gathered(_rest)).To(0.4f, in).Swing(3, 0.24f, out, in).To(0.55f, _facing).Once();
    }

    ClipPtr talk() const {
        const auto say = [](float open, float brows) {
            return Expression{.Smile = 0.7f, .Open = open, .Brows = brows};
        };
        const Pose explaining = _facing.Right(Arms::Shrugging.At({0.25f, 0.26f, 0.28f})).Bend({3, -4, 0});
        const Pose stressing = weight(otherHand(_facing, Arms::Shrugging), {0, -0.015f, 0})
                                   .Right(Arms::Shrugging.Moved({0, 0.08f, 0.04f}))
                                   .Look({-4, 0, -9});
        // The first and last poses are the same, so the closing 0.3 seconds are a pause before the
        // talk repeats, after 2.5 seconds in all.
        return from(_facing)
            .To(0.16f, _facing.Look({-3, 0, 0}).Feel(say(0.7f, 0.5f)))
            .To(0.2f, explaining.Feel(say(0.2f, 0.2f)))
            .Swing(2, 0.15f, explaining.Look({5, 0, 0}).Feel(say(0.85f, 0.4f)), explaining.Feel(say(0.05f, 0.1f)))
            .To(0.28f, stressing.Feel(say(1, 1)))
            .Swing(2, 0.14f, stressing.Look({4, 0, 0}).Feel(say(0.15f, 0.6f)), stressing.Feel(say(0.7f, 0.8f)))
            .To(0.4f, _facing)
            .Loop(0.3f);
    }

    ClipPtr nod() const {
        const Pose up = _facing.Look({-5, 0, 0}).Feel(Faces::Content);
        const Pose down = weight(up, {0, -0.012f, 0}).Bend({4, 0, 0}).Look({20, 0, 0});
        // Swing goes down first and ends up, so the head is raised before it. The whole takes 0.14
        // + 4 * 0.19 + 0.25 = 1.15 seconds.
        return from(_facing).To(0.14f, up).Swing(2, 0.19f, down, up).To(0.25f, _facing).Once();
    }

    ClipPtr pleased() const {
        const Pose ready = gathered(_facing).Right(Arms::Guard).Feel(Faces::Content);
        const Pose approving =
            otherHand(_facing, Arms::OnHip).Right(Arms::ThumbUp.Moved({0.1f, _isStanding ? 0.05f : 0.1f, -0.02f}));
        const Pose beaming = approving.Bend({-3, 0, 4}).Look({-4, 0, 8}).Feel(Faces::Delighted);
        const Pose bob = weight(beaming, {0, -0.03f, 0}).Bend({4, 0, 0}).Look({4, 0, -4});
        // A standing figure jumps, while a seated one rises by 0.03 through a direct Shift, since
        // `weight` would leave it where it is. The clip ends with the thumb still up.
        return from(_facing)
            .To(0.2f, weight(ready, {0, -0.04f, 0}))
            .To(0.2f, _isStanding ? beaming.Jump(0.09f) : beaming.Shift({0, 0.03f, 0}), Ease::OutQuad)
            .To(0.16f, bob, Ease::InQuad)
            .To(0.18f, beaming)
            .Swing(1, 0.18f, bob, beaming)
            .To(0.35f, approving.Feel(Faces::Glad))
            .Once();
    }

    ClipPtr displeased() const {
        const Pose startled = otherHand(_facing, Arms::Shrugging).Right(Arms::Shrugging.Moved({0, 0.1f, 0}));
        const Pose sulking = weight(otherHand(_facing, Arms::OnHip), {0, -0.015f, 0})
                                 .Right(_isStanding ? Arms::OnHip : Arms::Guard.Moved({0.1f, 0.1f, 0}))
                                 .Bend({6, 0, 0})
                                 .Feel(Faces::Cross);
        // A start, a short freeze, then two shakes of the head, 17 to either side. It ends sulking
        // and not attentive, so another clip has to bring the figure back.
        return from(_facing)
            .To(0.26f, startled.Bend({-7, 0, 0}).Look({-5, 0, 0}).Feel(Faces::Shocked), Ease::OutSine)
            .Hold(0.2f)
            .To(0.22f, sulking)
            .Swing(2, 0.16f, sulking.Look({0, 17, 0}), sulking.Look({0, -17, 0}))
            .To(0.3f, sulking.Bend({-4, 0, 0}))
            .Once();
    }

    // Comes before the offering in both `pay` and `holdOut`, so that the hand seems to fetch what
    // it then holds out.
    Pose searching() const { return _facing.Right(InPocket).Bend({3, 6, -4}).Look({13, 12, 0}).Feel(Faces::Curious); }

    Pose offering() const {
        // A seated figure reaches further to the side and higher than a standing one. Only the
        // standing one turns its body, by -12, and its head turns back by 10 to stay on the
        // player.
        const Arm out = Arms::Offering.Moved(_isStanding ? Vec3(0, 0.07f, 0) : Vec3(0.13f, 0.18f, -0.04f));
        return _facing.Right(out)
            .Bend({8, _isStanding ? -12 : 0, 0})
            .Look({-9, _isStanding ? 10 : 0, 0})
            .Feel(Faces::Glad);
    }

    ClipPtr pay(bool bows) const {
        const Pose bowing =
            otherHand(offering(), Arms::Offering.At({0.1f, 0.38f, 0.36f})).Bend({6, 12, 0}).Look({8, -10, 0});
        // Politeness changes the pose of giving but not the timing, which is 1.5 seconds either
        // way. Seated, the second hand stays where it is and only the bow is added.
        const Pose giving = bows ? bowing.Feel(Faces::Content) : offering();
        return from(_facing)
            .To(0.24f, searching())
            .To(0.36f, giving, Ease::OutCubic)
            .To(0.4f, giving.Look({4, 0, 3}))
            .To(0.5f, _facing)
            .Once();
    }

    ClipPtr holdOut() const {
        const Pose rummaging = searching().Right(InPocket.Moved({0, -0.03f, 0.03f})).Look({3, 0, 0});
        // The hand dips once more into the pocket before it comes out. The clip ends with the arm
        // still held out and only the face calmer, ready for someone to take what is offered.
        return from(_facing)
            .To(0.28f, searching())
            .Swing(1, 0.11f, rummaging, searching())
            .To(0.4f, offering())
            .To(0.3f, offering().Look({0, 0, 5}).Feel(Faces::Calm))
            .Once();
    }

    ClipPtr thanks() const {
        const Pose touched = _facing.Right(Arms::OnHeart).Bend({-4, 0, 0}).Feel(Faces::Glad);
        // The sway and the shift of weight are for a standing figure; a seated one bows with Bend
        // and Look alone.
        const Pose bowing = weight(touched, {0, -0.012f, -0.04f})
                                .Sway({_isStanding ? 16 : 0, 0, 0})
                                .Bend({14, 0, 0})
                                .Look({8, 0, 0})
                                .Feel(Faces::Content);
        return from(_facing)
            .To(0.3f, touched)
            .To(0.32f, bowing)
            .Hold(0.3f)
            .To(0.35f, touched)
            .To(0.35f, _facing)
            .Once();
    }

    ClipPtr lookAround() const {
        // `side` is 1 or -1 and flips everything together: the weight, the body's turn of 13, the
        // head's turn of 40 and the gaze.
        const auto towards = [&](float side) {
            return weight(_rest, {0.02f * side, -0.008f, 0})
                .Bend({2, 13 * side, 0})
                .Look({0, 40 * side, -4 * side})
                .Feel({.Smile = 0.3f, .Brows = 0.8f, .Gaze = side});
        };
        return from(_rest)
            .To(0.45f, towards(1), Ease::OutBack)
            .Hold(0.7f)
            .To(0.3f, _rest.Look({7, 0, 0}))
            .To(0.3f, towards(-1))
            .Hold(0.8f)
            .To(0.45f, _rest)
            .Loop(0.4f);
    }

    std::string _name;
    bool _isStanding;
    Pose _rest;
    Pose _facing;
};

} // namespace

ClipPtr Perform(Gesture gesture, Stance stance) {
    // The stance has to be part of the key: with the gesture alone, a seated figure could be
    // handed the clip of a standing one.
    const std::string name = EnumName(stance) + EnumName(gesture);
    return CachedClip(name, [&] { return GestureWriter(name, stance).Write(gesture); });
}

void PerformThenRest(Engine::Ref<Engine::ClipPlayer> player, const Engine::ClipPtr& gesture, Engine::ClipPtr rest,
                     float fadeSeconds) {
    // The callback holds copies of the rest clip and the fade time, because it runs after this
    // call has returned.
    player->Play(gesture, fadeSeconds).At(1, player, [player, rest, fadeSeconds] { player->Play(rest, fadeSeconds); });
}

} // namespace Pellbrook::Content::Clips
