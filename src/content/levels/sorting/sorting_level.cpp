#include "content/actors/customer_rig.h"
#include "content/clips/gestures.h"
#include "content/clips/walks.h"
#include "content/effects/effects.h"
#include "content/levels/level_kit.h"
#include "content/levels/sorting/sorting_goods.h"
#include "content/models/shop/fittings.h"
#include "content/models/shop/interior.h"
#include "content/ui/hint_sprites.h"
#include "content/ui/hints.h"
#include "content/ui/plate_sprites.h"
#include "content/ui/ui_kit.h"
#include "core/helpers/playable_director_player.h"
#include "engine/animation/timeline_director.h"
#include "engine/mesh/mesh_cache.h"
#include "engine/physics/collider.h"
#include "engine/ui/pointer_trigger.h"
#include "shop/sorting/customer_timeline.h"
#include "shop/sorting/sorting_game_controller.h"
#include "shop/sorting/sorting_item_skeleton.h"
#include "shop/sorting/sorting_main.h"
#include "shop/sorting/sorting_position.h"
#include "shop/sorting/sorting_row.h"
#include "shop/sorting/ui_tutorial.h"

namespace Pellbrook::Content {
namespace {

using namespace Pellbrook::Sorting;

/// The two boards stand side by side on the back wall, in the room's space; each faces the room.
constexpr std::array<float, 2> BoardX{-1.25f, 0.85f};
constexpr float BoardZ = -3.22f;
constexpr float ShelfWidth = 1.5f;
constexpr int RowCount = SortingGameMasterVO::RowCount;
constexpr int ColumnCount = SortingGameMasterVO::ColumnCount;
/// The rules' distances suit a board at half size.
constexpr float BoardScale = 0.5f;
constexpr float PositionSpacing = 0.68f;
/// How far in front of the back panel the articles stand, in the board's units.
constexpr float ArticleDepth = 0.42f;
const Vec3 PickSize{0.64f, 0.8f, 0.7f};
const Vec2 MarkTexels{120, 150};
constexpr float MarkWidth = 0.5f;

/// Stocked shelves that fill the back wall round the boards, as in the shop on other days: x of their middles and their
/// widths, in the room's space.
constexpr std::array<std::pair<float, float>, 2> StockedStretches{{{-0.2f, 0.55f}, {2.5f, 1.6f}}};

/// Out of the board's view, beside the camera.
const Vec3 CustomerOffstage{1.3f, 0, 3.3f};

/// The boards' shots win over the customer's, and that over the room's, which is left when all else is off.
constexpr int CustomerPriority = 5;
constexpr int RoomPriority = 1;
constexpr int WaitingBoardPriority = 0;
const View RoomView{{-0.2f, 1.1f, -2.6f}, 8, 188, 5.2f, 44};

const View BoardView{{0, 1.02f, 0}, 4, 180, 3.6f, 52};
const View CustomerView{{0.3f, 1.0f, 0.6f}, 9, 204, 4.8f, 42};

/// Row 0 is the top shelf.
float rowHeight(int row) {
    return Shop::LowestShelfHeight + Shop::ShelfSpacing * static_cast<float>(RowCount - 1 - row);
}

Ref<SortingItemSkeleton> addMark(Builder position) {
    const Builder mark = position.Child("Mark").At({0, 0.4f, 0.1f});
    WorldCanvas(mark, MarkTexels, MarkWidth)
        .Child("Frame")
        .Place({0, 0}, MarkTexels)
        .Shows(Sprites::RoundedFrame(30, 7), Color::Hex(0xFFFFFF, 0.9f));
    return mark.Add<SortingItemSkeleton>();
}

Ref<SortingPosition> addPosition(Builder row, int index) {
    const Builder position = row.Child(fmt::format("Position{}", index));
    return position.Add<SortingPosition>({
        ._collider = position.Add<BoxCollider>({._center = {0, PickSize.y / 2, 0}, ._size = PickSize}),
        ._eventTrigger = position.Add<PointerTrigger>(),
        ._skeleton = addMark(position),
    });
}

MeshPtr shelvingMesh() {
    return CachedMesh("Sorting/Shelving", [] { return Shop::Shelving(ShelfWidth, RowCount).Build(1.2f); });
}

MeshPtr stockMesh(std::size_t index) {
    const float width = StockedStretches[index].second;
    const int seed = static_cast<int>(index) + 3;
    return CachedMesh(fmt::format("Sorting/Stock{}", index),
                      [width, seed] { return Shop::StockedShelves(width, RowCount, seed).Build(1.2f); });
}

Ref<SortingMain> addBoard(Builder room, int index) {
    const Builder board = room.Child(fmt::format("Board{}", index + 1)).At({BoardX[index], 0, BoardZ});
    board.Child("Shelving").Shows(shelvingMesh());
    // The rules' local -Z is towards the camera, which stands on the room's side.
    const Builder rows = board.Child("Rows").Turned({0, 180, 0}).Scaled(BoardScale);
    std::vector<Ref<SortingRow>> sortingRows;
    for (int r = 0; r < RowCount; ++r) {
        const Builder row = rows.Child(fmt::format("Row{}", r)).At({0, rowHeight(r) / BoardScale, -ArticleDepth});
        std::vector<Ref<SortingPosition>> positions;
        for (int i = 0; i < ColumnCount; ++i) {
            positions.push_back(addPosition(row, i));
        }
        const Ref<SortingRow> sortingRow = row.Add<SortingRow>({._spacing = PositionSpacing, ._positions = positions});
        sortingRow->LayOutPositions();
        sortingRows.push_back(sortingRow);
    }
    const Builder shot = board.Child("Shot");
    // The second board's shot loses to every other until the blend to it raises it above them all.
    const Ref<VirtualCamera> boardShot = LevelShot(shot, "Camera", BoardView, ShotIs::Live);
    if (index > 0) {
        boardShot->SetPriority(WaitingBoardPriority);
    }
    return board.Add<SortingMain>({
        ._virtualCamera = boardShot,
        ._rows = sortingRows,
        ._completeParticle = Effects::Confetti(board.Child("Done").At({0, 1.1f, 0.5f}), {.Scale = 1.2f}),
    });
}

void addStockedWall(Builder room) {
    for (std::size_t index = 0; index < StockedStretches.size(); ++index) {
        room.Child(fmt::format("Stock{}", index))
            .At({StockedStretches[index].first, 0, BoardZ})
            .Shows(stockMesh(index));
    }
}

Ref<UITutorial> addTutorial(Builder root) {
    const UiBuilder screen = OverlayCanvas(root.Child("Tutorial"), CanvasOrder::Hint);
    const ObjectRef text = HintCaption(screen, Localize("HINT_SORTING"))->Parent();
    const UiBuilder container = screen.Child("Container").Place({0, 0}, {10, 10});
    const UiBuilder hand = container.Child("Hand").Place({30, -90}, {190, 190}).Shows(Sprites::Hand());
    return root.Add<UITutorial>({._text = text, ._container = container, ._hand = hand});
}

/// Walks up to the shelf, reaches for an item, and walks off with it.
TimelinePtr customerScene() {
    const ClipPtr reach = Clips::Perform(Clips::Gesture::HoldOut);
    constexpr float WalkIn = 2.2f;
    constexpr float WalkOut = 2.0f;
    const float reachLength = reach->Length;
    const float leave = WalkIn + reachLength;
    const float end = leave + WalkOut;
    const Vec3 outside = CustomerOffstage;
    const Vec3 atShelf{0.2f, 0, 0.72f};
    ClipBuilder way("CustomerWay", end);
    way.Active("Customer", {{0, true}});
    way.Position("Customer", {{0, outside}, {WalkIn, atShelf, Ease::OutSine}, {leave, atShelf}, {end, outside}});
    way.Rotation("Customer",
                 {{0, {0, 200, 0}}, {WalkIn - 0.3f, {0, 180, 0}}, {leave, {0, 180, 0}}, {leave + 0.4f, {0, 20, 0}}});
    return MakeTimeline(
        {.Duration = end,
         .Tracks = {{"", {{0, way.Build()}}},
                    {std::string(CustomerTimeline::CustomerAnimation),
                     {{0, Clips::Walk()}, {WalkIn, reach, 0.25f}, {leave, Clips::Walk(), 0.25f}}}},
         .Markers = {{WalkIn + reachLength * 0.75f, std::string(CustomerPickMarkerReceiver::CustomerPickMarker)}}});
}

struct LastBoardFields {
    Ref<SortingGameController> _level;
    Ref<TimelineDirector> _director;
};

struct SceneShotsFields {
    Ref<SortingGameController> _level;
    Ref<TimelineDirector> _director;
    Ref<VirtualCamera> _customerShot;
    /// Shows the room once the boards' shots are off, also when no customer comes.
    Ref<VirtualCamera> _roomShot;
};

/// Lets the customer's shot compete only while the customer is on, and the room's once the boards are done.
class SceneShots : public Authored<SceneShotsFields> {
    void OnLateUpdate() override {
        _customerShot->SetEnabled(_director->IsPlaying());
        const auto isShown = [](const Ref<SortingMain>& board) { return board->VirtualCamera()->IsLive(); };
        _roomShot->SetEnabled(!isShown(_level->_sortingMain1) && !isShown(_level->_sortingMain2));
    }
};

/// Brings the customer's scene in front of the board being played, so that the customer takes from it.
class StandsAtLastBoard : public Authored<LastBoardFields> {
    void OnLateUpdate() override {
        if (!_director->IsPlaying() && _level->CurrentBoard()) {
            Vec3 at = Object()->LocalPosition();
            at.x = _level->CurrentBoard()->Object()->LocalPosition().x;
            Object()->SetLocalPosition(at);
        }
    }
};

Ref<CustomerTimeline> addCustomer(Builder room) {
    const Builder scene = room.Child("CustomerScene").At({BoardX[0], 0, BoardZ});
    // Shown by the cut-scene only.
    const Builder customer = scene.Child("Customer").At(CustomerOffstage).Turned({0, 200, 0}).Inactive();
    const Ref<CustomerSkin> skin = customer.Add<CustomerSkin>({._container = customer.Child("Container")});
    const Ref<TimelineDirector> director = scene.Add<TimelineDirector>({._timeline = customerScene()});
    const Ref<CustomerPickMarkerReceiver> receiver = scene.Add<CustomerPickMarkerReceiver>();
    LevelShot(scene, "Shot", CustomerView)->SetPriority(CustomerPriority);
    return scene.Add<CustomerTimeline>({
        ._timeline = scene.Add<PlayableDirectorPlayer>({._director = director}),
        ._director = director,
        ._skin = skin,
        ._customerPickMarkerReceiver = receiver,
    });
}

// A stock-taking scene: the counter is left out, so that the camera can stand back from the wall.
constexpr Shop::InteriorOptions StockRoom{.HasCounter = false, .HasMainShelves = false};

void describe(Builder root) {
    const Builder room = Shop::AddInterior(root, StockRoom);
    View firstBoard = BoardView;
    firstBoard.Target += Vec3(BoardX[0], 0, BoardZ);
    const Ref<Camera> camera = LevelCamera(room, firstBoard, Shop::IndoorLens());
    camera->Object()->Add<CameraBrain>({._defaultBlend = {BlendStyle::EaseInOut, 0.5f}});
    const Ref<VirtualCamera> roomShot = LevelShot(room, "RoomShot", RoomView);
    roomShot->SetPriority(RoomPriority);
    const Ref<SortingMain> first = addBoard(room, 0);
    const Ref<SortingMain> second = addBoard(room, 1);
    addStockedWall(room);
    const Ref<CustomerTimeline> customer = addCustomer(room);
    const Ref<SortingGameController> level = root.Add<SortingGameController>({
        ._mainCamera = camera,
        ._uiTutorial = addTutorial(root),
        ._sortingMain1 = first,
        ._sortingMain2 = second,
        ._customerTimeline = customer,
    });
    customer->Object()->Add<StandsAtLastBoard>({._level = level, ._director = customer->_director});
    root.Add<SceneShots>({._level = level,
                          ._director = customer->_director,
                          ._customerShot = customer->Object()->Find("Shot")->Get<VirtualCamera>(),
                          ._roomShot = roomShot});
}

/// Models the room and its shelves; the goods are small, and the customer is the day's, whom the day readies with the
/// level.
void ready() {
    Shop::ReadyInterior(StockRoom);
    shelvingMesh();
    for (std::size_t index = 0; index < StockedStretches.size(); ++index) {
        stockMesh(index);
    }
}

} // namespace

void AddSortingLevel() {
    Sorting::RegisterGoods();
    LevelCatalogue::Add<SortingGameController, SortingData>("Sorting", describe, ready);
}

} // namespace Pellbrook::Content
