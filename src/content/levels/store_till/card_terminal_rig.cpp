/*
 * Builds the card terminal out of nested objects and returns the handles that its game needs.
 * AddCardTerminal sets a tilted face on the body, places the screen, the digit keys, Enter and the
 * card in that face's frame, and gives their components to one CreditCardSystem. The terminal
 * starts switched off, while its camera shot and its TerminalStow hang on the parent. AddCardGame
 * comes second, since it reads the system and the hint out of the finished Terminal.
 */
#include "content/levels/store_till/card_terminal_rig.h"

#include "content/levels/store_till/terminal_stow.h"

#include "content/models/cash/card_terminal.h"
#include "content/ui/plate_sprites.h"
#include "content/ui/theme.h"
#include "engine/animation/clip_player.h"
#include "engine/mesh/kit.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/ui_builder.h"
#include "shop/store/convenience_store_data.h"
#include "shop/store/creditcard/credit_card_game.h"
#include "shop/store/creditcard/credit_card_system.h"

namespace Pellbrook::Content::StoreTill {
namespace {

using namespace ConvenienceStore::CreditCard;
namespace Looks = CardTerminal;

/// Right of the till's drawer, turned a little towards the cashier.
constexpr float TerminalYaw = -12;
// The shot hangs under the terminal's parent, which does not share the terminal's turn, so the yaw
// is added by hand: 180 - 12 = 168 degrees keeps the view square to the keys.
const View TerminalView{{0.012f, 0.05f, -0.03f}, 74, 180 + TerminalYaw, 0.74f, 40};

constexpr int KeyColumns = 3;
/// A key's face in canvas units, and its width in metres.
const Vec2 KeyUnits{460, 320};
constexpr TextStyle DigitStyle = TextStyles::Body.Sized(250).OnOneLine();
constexpr TextStyle EnterStyle = TextStyles::Body.Sized(190).Colored(Palette::Ink).OnOneLine();

const Vec2 ScreenUnits = Looks::ScreenSize * 2000.0f;
constexpr Color ScreenColor = Color::Hex(0x1B3A4B);
constexpr Color LineColor = Color::Hex(0xDFF6FF);
constexpr Color RightColor = Color::Hex(0x7DFF9B);
constexpr Color WrongColor = Color::Hex(0xFF6B5E);
constexpr TextStyle LineStyle = TextStyles::Body.Sized(44).Colored(LineColor).OnOneLine();
constexpr TextStyle SuccessStyle = TextStyles::Body.Sized(40).Colored(RightColor);

/// The card game sets the hint's content a little right of and below the key it means; the hand is drawn back by a
/// little less, so that its fingertip lands on the key's lower right corner and leaves the digit, and most of Enter's
/// word, in view.
const Vec2 HandBackFromHint{-84, 58};

// Must stay above 0.15, the time of the middle key in swipeClip, or the clip's keys fall out of
// order.
constexpr float SwipeSeconds = 0.9f;
/// Degrees out of the upright, away from the keys.
constexpr float CardLean = 38;

/// A canvas that lies on the face of a key or of the screen, read from +Z.
UiBuilder faceCanvas(Builder at, float lift, Vec2 units, float width) {
    return WorldCanvas(at.Child("Face").At({0, lift, 0}).Turned({90, 180, 0}), units, width);
}

Ref<PushNumber> addDigitKey(Builder face, int index) {
    const int column = index % KeyColumns;
    const int row = index / KeyColumns;
    // Index 5 gives column 2 and row 1: one KeySpacingX off the middle column and one KeySpacingZ
    // past the first row. Index 9 would begin row 3, which Enter takes, so there is room for nine
    // digit keys at most.
    const Vec3 place = Looks::FirstKeyRow + Vec3{Looks::KeySpacingX * static_cast<float>(column - 1), 0,
                                                 Looks::KeySpacingZ * static_cast<float>(row)};
    const Builder key = face.Child(fmt::format("Key{}", index))
                            .At(place)
                            .Shows(CachedMesh("CardTerminal/Key", [] { return Looks::Key().Build(); }))
                            .With<BoxCollider>({._size = Looks::KeySize});
    const UiBuilder label = faceCanvas(key, Looks::KeySize.y / 2 + 0.0005f, KeyUnits, Looks::KeySize.x);
    return key.Add<PushNumber>({._numText = label.Child("Digit").Says("0", DigitStyle)});
}

struct EnterParts {
    Ref<PushEnter> Key;
    Ref<Text> Word;
};

EnterParts addEnterKey(Builder face) {
    const Vec3 place = Looks::FirstKeyRow + Vec3{0, 0, Looks::KeySpacingZ * 3};
    const Builder key = face.Child("Enter")
                            .At(place)
                            .Shows(CachedMesh("CardTerminal/Enter", [] { return Looks::EnterKey().Build(); }),
                                   Materials::Lit(Palette::Amber))
                            .With<BoxCollider>({._size = Looks::EnterSize});
    // The width grows with the key while the height stays, so that a unit spans as many metres
    // here as on a digit key: an Enter twice as wide gets 920 units, and its letters keep their
    // shape.
    const Vec2 units{KeyUnits.x * Looks::EnterSize.x / Looks::KeySize.x, KeyUnits.y};
    const UiBuilder label = faceCanvas(key, Looks::EnterSize.y / 2 + 0.0005f, units, Looks::EnterSize.x);
    const MaterialPtr done = Materials::Lit(Palette::Green);
    done->SetKeyword(MaterialKeys::Emission, true);
    done->SetColor(MaterialKeys::EmissionColor, Color::Hex(0x1A5A22));
    return {
        .Key = key.Add<PushEnter>({._btn = key.Object()->Get<MeshRenderer>(), ._success = done}),
        .Word = label.Child("Word").Says("", EnterStyle),
    };
}

// The three columns lie side by side about the line's middle: title from -170 to -30, separator
// from -25 to 5, value from 10 to 170. The gaps are only 5 units, so a wider column must push its
// neighbours along.
AmountText addLine(UiBuilder screen, const std::string& key, float y) {
    const UiBuilder line = screen.Child(key).Place({0, y}, {ScreenUnits.x - 40, 70});
    return {
        ._key = key,
        ._title = line.Child("Title").Place({-100, 0}, {140, 70}).Says("", LineStyle),
        ._separator = line.Child("Separator").Place({-10, 0}, {30, 70}).Says(":", LineStyle),
        ._value = line.Child("Value").Place({90, 0}, {160, 70}).Says("", LineStyle),
        ._defaultColor = LineColor,
        ._successColor = RightColor,
        ._faildColor = WrongColor,
    };
}

// The clip moves the child named "Card" of the object that plays it, so the name must match the
// one in addCard. It covers a centimetre in the first 0.15 s and the rest of the rail by 0.9 s,
// which is a gentle start as long as the rail is longer than 6 cm.
ClipPtr swipeClip() {
    const Vec3 along{0, 0, 1};
    const float length = Looks::RailNear.z - Looks::RailFar.z;
    ClipBuilder clip("CardSwipe", SwipeSeconds);
    clip.Position("Card", {{0, {}}, {0.15f, along * 0.01f}, {SwipeSeconds, along * length}});
    return clip.Build();
}

Ref<ClipPlayer> addCard(Builder face) {
    const float cardLift = Looks::CardSize.x / 2 - 0.006f;
    // It leans out of the rail, so that its face is seen from above.
    const Builder holder = face.Child("CardHolder")
                               .At(Looks::RailFar + Vec3{0.012f, cardLift, Looks::CardSize.y / 2})
                               .Turned({0, 0, -CardLean});
    // The clip overwrites the card's own position, so the holder keeps the offset from the rail
    // and the lean. That lean is about Z alone, which leaves the holder's Z axis, and with it the
    // swipe, running along the rail.
    holder.Child("Card").Turned({0, 90, 0}).Shows(CachedMesh("CardTerminal/Card", [] {
        return Looks::Card().Build();
    }));
    return holder.Add<ClipPlayer>();
}

} // namespace

Terminal AddCardTerminal(Builder at, Builder hints) {
    const Builder root = at.Child("CardTerminal")
                             .Turned({0, TerminalYaw, 0})
                             .Shows(CachedMesh("CardTerminal/Body", [] { return Looks::Body().Build(); }))
                             .Inactive();
    const Builder face = root.Child("Top").At(Looks::TopCenter).Turned({Looks::Tilt, 0, 0});

    const UiBuilder screen =
        faceCanvas(face.Child("Screen").At(Looks::ScreenCenter), 0.005f, ScreenUnits, Looks::ScreenSize.x);
    screen.Child("Glass").Shows(Sprites::Rounded(16), ScreenColor);

    std::vector<Ref<PushNumber>> digits;
    for (int index = 0; index < ConvenienceStoreData::TerminalKeyCount; ++index) {
        digits.push_back(addDigitKey(face, index));
    }
    const EnterParts enter = addEnterKey(face);

    const UiBuilder success = screen.Child("Success").Place({0, 0}, {ScreenUnits.x - 30, ScreenUnits.y - 20});
    const Ref<CreditCardSystem> system = root.Add<CreditCardSystem>({
        ._total = addLine(screen, "STORE_CARD_TOTAL", 40),
        ._paid = addLine(screen, "STORE_CARD_PAID", -40),
        ._success = {.Key = "STORE_CARD_DONE", .Text = success.Says("", SuccessStyle).Inactive()},
        ._pushNumbers = digits,
        ._enterText = {.Key = "STORE_CARD_ENTER", .Text = enter.Word},
        ._pushEnter = enter.Key,
        ._card = addCard(face),
        ._cardSlash = swipeClip(),
    });
    // The shot and the stow go on `at`, because the terminal itself starts switched off and the
    // stow switches it off again at its end. The stow's `_cvsCam` stays empty here; until it is
    // set, the terminal is put away without turning the view.
    return {
        .System = system,
        .KeyHint = TapHint(hints, "HINT_STORE_CARD", {HandBackFromHint.x, HandBackFromHint.y}),
        .CardScannerShot = LevelShot(at, "CardScannerShot", TerminalView),
        .Stow = at.Add<TerminalStow>({._system = system}),
    };
}

Ref<ConvenienceStore::Inner::CreditCardGame>
AddCardGame(Builder parent, const Terminal& terminal, Ref<ConvenienceStore::CustomerActor> actor, ObjectRef sizeBoard) {
    return parent.Child("CreditCardGame")
        .Add<ConvenienceStore::Inner::CreditCardGame>({
            ._cardSystem = terminal.System,
            ._actor = actor,
            ._tutorialContent = terminal.KeyHint.Content,
            ._tutorial = terminal.KeyHint.Controller,
            ._sizeBoard = sizeBoard,
        });
}

} // namespace Pellbrook::Content::StoreTill
