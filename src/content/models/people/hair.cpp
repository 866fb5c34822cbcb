/*
 * Models a hair style as one Model and adds it to the head. AddHair asks CoversCrown whether the
 * hat hides the crown; the Hairdresser then gathers a shell, laid over the skull down to a
 * hairline, and the locks, strands and balls that shape the style. Hairlines are functions from
 * azimuth to elevation in degrees, with azimuth 0 at the face and 180 at the back. Under a
 * covering hat the shell is pressed thin, crown locks are dropped and tied hair starts lower, so
 * that it stays clear of the hat.
 */
#include "content/models/people/head.h"

namespace Pellbrook::Content::People {
namespace {

/// From the forehead down to a sideburn, over the ear, and down to the nape.
float shortLine(float azimuth) {
    const float aside = std::abs(azimuth);
    // The terms add up as the azimuth grows: 40 at the forehead, 40 - 50 = -10 at 74 for the
    // sideburn, -10 + 17 = 7 from 88 to 95 over the ear, and 7 - 52 = -45 from 135 on at the nape.
    return 40 - 50 * SmoothStep(46, 74, aside) + 17 * SmoothStep(74, 88, aside) - 52 * SmoothStep(95, 135, aside);
}

/// Parted off centre and drawn back behind the ears.
float partedLine(float azimuth) {
    const float aside = std::abs(azimuth);
    // The line peaks at 48 at azimuth 12, where the locks of curtains() part. Only this first step
    // is uneven; from 78 to 90 both sides read 48 - 20 - 26 = 2, and from 130 on -46.
    return 48 - 20 * SmoothStep(0, 42, std::abs(azimuth - 12)) - 26 * SmoothStep(42, 78, aside) -
           48 * SmoothStep(90, 130, aside);
}

/// Frames the face and falls to `end` everywhere else.
Skull::Edge framingLine(float fringe, float end) {
    // Captured by value, because the returned function outlives both parameters.
    return [=](float azimuth) { return Lerp(fringe, end, SmoothStep(44, 76, std::abs(azimuth))); };
}

// Pieces pile up in _hair and nothing clears it, so one object serves one call of Style. It keeps
// a reference to the skull, which must outlive it.
class Hairdresser {
public:
    Hairdresser(const Skull& skull, bool isUnderHat) : _skull(skull), _isUnderHat(isUnderHat) {}

    Model Style(HairStyle style) {
        using enum HairStyle;
        switch (style) {
        case Bald:
            break;
        case Balding:
            balding();
            break;
        case Crop:
            cover(shortLine, 0.02f);
            break;
        case SidePart:
            sidePart();
            break;
        case Quiff:
            quiff();
            break;
        case Spiky:
            spiky();
            break;
        case Curls:
            curls();
            break;
        case Locs:
            locs();
            break;
        case Pixie:
            pixie();
            break;
        case Bob:
            bob();
            break;
        case Long:
            longHair();
            break;
        case Waves:
            waves();
            break;
        case Ponytail:
            ponytail();
            break;
        case Bun:
            bun();
            break;
        case TwinBuns:
            twinBuns();
            break;
        case Braids:
            braids();
            break;
        }
        return _hair;
    }

private:
    void cover(const Skull::Edge& edge, float thickness, float hang = 0) {
        const auto combed = [thickness, isUnderHat = _isUnderHat](Vec2 place) {
            // Twelve soft ridges around the head, 11% of the thickness: 0.02 varies by 0.0022.
            // They fade out from elevation 30 to 90, where all azimuths meet in one point and
            // ridges would pinch.
            const float strands = thickness * 0.11f * std::cos(Radians(place.x * 12)) * SmoothStep(90, 30, place.y);
            // Under a hat the hair is 0.014 thick from elevation 16 up, whatever the style asks
            // for, which stays inside a cap's 0.038. Below -8 it keeps its full thickness.
            const float pressed = isUnderHat ? SmoothStep(-8, 16, place.y) : 0;
            return Lerp(thickness + strands, 0.014f, pressed);
        };
        _hair.Add(_skull.Cover(edge, combed, hang));
    }

    /// A lock on the crown, which a hat would hide.
    void topLock(const Path& spine, float halfWidth, float halfDepth) {
        if (!_isUnderHat) {
            _hair.Add(_skull.Lock(spine, halfWidth, halfDepth)).Shaded(0.1f);
        }
    }

    /// Two sweeps that fall away from a parting.
    void curtains() {
        // Each lock starts a little past the parting at azimuth 12, at 16 and at 10, so the two
        // overlap there and leave no gap.
        topLock({{16, 62, 0.02f}, {-22, 43, 0.034f}, {-70, 4, 0.018f}}, 0.07f, 0.036f);
        topLock({{10, 60, 0.02f}, {42, 40, 0.032f}, {72, 4, 0.018f}}, 0.058f, 0.034f);
    }

    void tie(Vec3 at, Vec3 direction, float radius) {
        _hair.Add(Torus(radius, 0.02f)).At(at).Along(direction).Painted(ClothFinish(Palette::Red)).CloseUpOnly();
    }

    void balding() {
        for (const float elevation : {14.0f, -3.0f, -20.0f}) {
            // The top lock passes above the ear and may start at 62; the lower two start behind
            // the ear, which lies at 88. All end at 195, past the middle of the back, so that the
            // mirrored halves overlap.
            const float start = elevation > 0 ? 62 : 96;
            _hair
                .Add(_skull.Lock({{start, elevation + 2, 0}, {125, elevation, 0.012f}, {195, elevation - 8, 0}}, 0.058f,
                                 0.04f))
                .MirroredX();
        }
    }

    void sidePart() {
        cover(shortLine, 0.03f);
        topLock({{38, 46, 0.01f}, {-6, 46, 0.042f}, {-60, 26, 0.012f}}, 0.066f, 0.042f);
        topLock({{56, 58, 0.01f}, {-12, 68, 0.036f}, {-82, 36, 0.012f}}, 0.075f, 0.04f);
        topLock({{36, 48, 0.01f}, {60, 36, 0.028f}, {92, 16, 0.012f}}, 0.048f, 0.028f);
    }

    void quiff() {
        cover(shortLine, 0.022f);
        for (const float azimuth : {-28.0f, 0.0f, 28.0f}) {
            // Highest in the middle: 0.075 at azimuth 0, but 0.075 - 0.028 = 0.047 at 28 on either
            // side.
            const float height = 0.075f - std::abs(azimuth) * 0.001f;
            topLock(
                {{azimuth * 0.8f, 33, 0}, {azimuth, 47, height}, {azimuth * 1.7f, 68, 0.045f}, {azimuth * 4, 78, 0}},
                0.075f, 0.05f);
        }
    }

    void spiky() {
        cover(shortLine, 0.026f);
        const Vec2 roots[] = {{-44, 40}, {-16, 44}, {14, 44},   {42, 40},  {-80, 48}, {80, 48},
                              {-38, 64}, {30, 66},  {-128, 52}, {128, 52}, {180, 66}};
        const Outline spike{{0.062f, -0.02f}, {0.062f, 0.015f}, {0.042f, 0.06f}, {0.014f, 0.105f}, {0, 0.112f}};
        for (const Vec2& root : roots) {
            // The profile begins 0.02 below its origin, which stands 0.008 above the skull, so the
            // base is sunk by 0.012 and shows no gap on the curve.
            const Vec3 at = _skull.At(root, 0.008f);
            // The added vector tips the spikes up and towards one side, so they don't all stand
            // straight out.
            _hair.Add(Lathe(spike, 80, 10)).At(at).Along(Normalized(at - _skull.Center()) + Vec3(0.3f, 0.35f, 0));
        }
    }

    void curls() {
        cover(shortLine, 0.045f);
        constexpr int Rows[] = {15, 13, 10, 6, 1};
        for (int row = 0; row < std::ssize(Rows); ++row) {
            for (int i = 0; i < Rows[row]; ++i) {
                // Each row is shifted half a step further than the one below, so balls sit over
                // gaps. DeltaAngle makes the angle signed, as the abs below needs: 240 becomes
                // -120.
                const float azimuth = DeltaAngle(0, 360 * (static_cast<float>(i) + 0.5f * static_cast<float>(row)) /
                                                        static_cast<float>(Rows[row]));
                const float lowest = 47 - 70 * SmoothStep(30, 140, std::abs(azimuth));
                // Row 0 follows the hairline and row 4 reaches the crown. At the back, where
                // lowest is 47 - 70 = -23, row 2 lies halfway at 33.5. The divisor is the last
                // index of Rows and must change with their number.
                const Vec2 place{azimuth, Lerp(lowest, 90.0f, static_cast<float>(row) / 4)};
                const float radius = row == 0 ? 0.075f : 0.088f + 0.008f * std::sin(azimuth * 0.7f);
                if (!_isUnderHat || place.y < 12) {
                    const Outline ball = Arc(Vec2(0), radius, -30, 90, 5);
                    const Vec3 at = _skull.At(place, 0.018f);
                    _hair.Add(Lathe(ball, 80, 10)).At(at).Along(at - _skull.Center()).Glossy(0.1f).CloseUpOnly();
                }
            }
        }
        // The balls show in close-up only, so this thicker shell gives the hair its bulk at a
        // distance. Its edge lies 8 degrees higher, which keeps the hairline itself thin.
        if (!_isUnderHat) {
            cover([](float azimuth) { return shortLine(azimuth) + 8; }, 0.068f);
        }
    }

    void locs() {
        cover(shortLine, 0.025f);
        for (int i = 0; i < 7; ++i) {
            const float azimuth = 50 + 20 * static_cast<float>(i);
            // Uneven lengths keep the ends from forming a line: 0.16, 0.16, 0.21, 0.185, 0.21 and
            // 0.185 for strands 1 to 6. Strand 0, nearest the face, stays shortest.
            const float fall = i == 0 ? 0 : 0.11f + 0.025f * static_cast<float>(i % 2 + std::min(i, 3));
            const Vec3 side = _skull.At({azimuth + (i == 0 ? 14 : 6), i == 0 ? 20 : 12}, 0.04f);
            // Flattened, so that offsets along it move a strand outwards but neither up nor down.
            const Vec3 out = Normalized(side - _skull.Center()) * Vec3(1, 0, 1);
            Path strand{side - out * 0.025f, side + out * 0.012f - Axis::Up * (fall / 2 + 0.02f),
                        side + out * 0.004f - Axis::Up * (fall + 0.04f)};
            if (!_isUnderHat) {
                strand.insert(strand.begin(),
                              {_skull.At({azimuth * 0.3f, 58.0f + 4 * i}, 0.015f), _skull.At({azimuth, 46}, 0.04f)});
            }
            _hair.Add(Tube(Spline(strand, 2), 0.036f, 0.026f)).MirroredX().Glossy(0.1f);
        }
    }

    void pixie() {
        cover(shortLine, 0.038f);
        topLock({{40, 58, 0.02f}, {-4, 42, 0.036f}, {-46, 16, 0.012f}}, 0.07f, 0.034f);
        topLock({{60, 70, 0.02f}, {-36, 52, 0.044f}, {-72, -8, 0.016f}}, 0.075f, 0.036f);
        topLock({{34, 58, 0.02f}, {54, 32, 0.036f}, {68, -14, 0.012f}}, 0.052f, 0.03f);
    }

    void bob() {
        cover(framingLine(33, -78), 0.048f, 0.25f);
        // The tips drift to one side: azimuth 40 ends at 40.8, but -42 at about -51. Under a hat
        // topLock drops them, and the shell's edge at 33 alone makes the fringe.
        for (const float azimuth : {-42.0f, -15.0f, 12.0f, 40.0f}) {
            topLock({{azimuth * 0.6f, 70, 0.02f},
                     {azimuth, 44, 0.032f},
                     {azimuth * 1.12f - 4, 25 - std::abs(azimuth) * 0.12f, 0.008f}},
                    0.088f, 0.03f);
        }
    }

    void longHair() {
        cover(framingLine(44, -88), 0.042f, 0.36f);
        curtains();
    }

    void waves() {
        const auto waved = [isUnderHat = _isUnderHat](Vec2 place) {
            // Waves deepen downwards: an even 0.04 from elevation 30 up, and 0.05 to 0.074 from
            // -30 down.
            const float below = SmoothStep(30, -30, place.y);
            return isUnderHat && place.y > 0 ? 0.014f
                                             : 0.04f + below * (0.022f + 0.012f * std::cos(Radians(place.x * 10)));
        };
        _hair.Add(_skull.Cover(framingLine(44, -66), waved, 0.27f));
        curtains();
        for (const float azimuth : {74.0f, 102.0f, 132.0f, 164.0f}) {
            _hair.Add(Sphere(0.082f)).At(_skull.At({azimuth, -8}, 0.036f) - Axis::Up * 0.135f).Shaded(0.3f).MirroredX();
        }
    }

    void ponytail() {
        cover(partedLine, 0.034f);
        curtains();
        // The hat line at this azimuth is 19 + 13 * cos(142), about 8.8, so a root at 2 comes out
        // just below the hat.
        const Vec2 root{-142, _isUnderHat ? 2 : 42};
        tie(_skull.At(root, 0.04f), _skull.At(root) - _skull.Center(), 0.045f);
        _hair.Add(_skull.Lock(
            {{root, 0}, {root + Vec2(10, 0), 0.12f}, {root + Vec2(28, -32), 0.14f}, {root + Vec2(30, -66), 0.15f}},
            0.09f, 0.075f));
    }

    void bun() {
        cover(partedLine, 0.034f);
        curtains();
        // At the back the hat line is 19 - 13 = 6, so -14 puts the bun under the hat's edge.
        const Vec2 root{180, _isUnderHat ? -14 : 62};
        _hair.Add(Ellipsoid({0.115f, 0.1f, 0.11f})).At(_skull.At(root, 0.075f));
        tie(_skull.At(root, 0.03f), _skull.At(root) - _skull.Center(), 0.092f);
    }

    void twinBuns() {
        cover(partedLine, 0.03f);
        const Vec2 root{100, _isUnderHat ? -4 : 44};
        _hair.Add(Sphere(0.105f)).At(_skull.At(root, 0.075f)).MirroredX().Glossy(0.15f);
    }

    void braids() {
        cover(partedLine, 0.034f);
        curtains();
        Model braid;
        const Vec3 top = _skull.At({104, -26}, 0.02f);
        const Vec3 step{0.004f, -0.056f, 0.036f};
        for (int i = 0; i < 4; ++i) {
            const auto along = static_cast<float>(i);
            // Each ball shrinks by 9% of the first, down to 73% for the fourth, and they step
            // aside by 0.008 in turn, which reads as plaiting.
            braid.Add(Ellipsoid(Vec3(0.054f, 0.05f, 0.05f) * (1 - along * 0.09f)))
                .At(top + step * along + Axis::Right * (i % 2 == 0 ? 0.008f : -0.008f));
        }
        braid.Add(Sphere(0.026f)).At(top + step * 3.7f).Painted(ClothFinish(Palette::Yellow)).CloseUpOnly();
        _hair.Add(braid).MirroredX();
    }

    const Skull& _skull;
    bool _isUnderHat;
    Model _hair;
};

} // namespace

void AddHair(Model& head, const Skull& skull, const Appearance& who) {
    // Ties are painted earlier, in tie() and braids(); this finish is for the hair around them.
    head.Add(Hairdresser(skull, CoversCrown(who.Hat.Style)).Style(who.Hair.Style)).Painted(HairFinish(who.Hair.Tint));
}

} // namespace Pellbrook::Content::People
