/*
 * Plays through the game's screens over a built station and tiles a picture of each stage. A tour
 * builds the scene in its constructor, and Walk then opens the screens one after another, presses
 * their real buttons and lets the studio run until each has had time to close. The steps share one
 * scene and one list of pictures, so their order decides both the sheet's layout and what is still
 * on show behind a screen.
 */
#include "content/screens/screens.h"

#include "content/catalogue.h"
#include "content/models/vehicles/vehicles.h"
#include "content/station/station.h"
#include "core/localization/localization_manager.h"
#include "core/save/player_data.h"
#include "day/decorations/decoration_system.h"
#include "day/screens/ui_manager.h"
#include "day/screens/ui_setting.h"
#include "day/screens/ui_vip_customer.h"
#include "engine/runtime/screen.h"
#include "engine/ui/button.h"
#include "gallery/sheets.h"
#include "gallery/studio.h"
#include "services/start_services.h"

namespace Pellbrook::Gallery {
namespace {

constexpr int Day = 12;

/// Goes through the screens over the station, and keeps a picture of each.
class Tour {
public:
    Tour(Studio& studio, Vec2i size) : _studio(studio), _size(size), _root(studio.NewScene()) {
        Screen::SetWindowSize(size);
        Content::BuildStation(_root).Decorations->Refresh();
        Content::Vehicles::BuildVehicle(_root.Child("Customer"), CarSkinId::SmallBlue);
        UIManager::GetInGameBuilder().SetDay(Day).Show();
    }

    // The steps add 1, 1, 2, 2 and 2 pictures, so the eight fill two rows of four.
    Bitmap Walk() {
        vipOffer();
        levelFailed();
        settings();
        result();
        roadmap();
        return Studio::Tile(_pictures, 4);
    }

private:
    // Shoots without an orbit, so no studio camera is made and the scene is seen through its own.
    void shootAfter(float seconds) {
        _studio.Run(seconds);
        _pictures.push_back(_studio.Shoot(_size));
    }

    void closeWith(Ref<Button> button) {
        button->OnClick.Emit();
        _studio.Run(3);
    }

    void vipOffer() {
        const Ref<UIVipCustomer> screen = Content::VipOfferScreen(_root.Child("Vip"));
        // The task is not waited for; it goes on while the studio steps frames.
        screen->ShowAsync(2400).Forget();
        shootAfter(2.6f);
        closeWith(screen->_noThanksButton);
    }

    void levelFailed() {
        const Ref<UILevelFailedController> screen = UIManager::UILevelFailedController();
        screen->ShowAsync().Forget();
        shootAfter(1.3f);
        closeWith(screen->_retryButton);
    }

    void settings() {
        const Ref<UISetting> screen = Content::SettingsScreen(_root.Child("Settings"));
        screen->_privacy->SetActive(true);
        screen->Show();
        shootAfter(1);
        screen->_aboutButton->OnClick.Emit();
        shootAfter(1);
        screen->Hide();
    }

    void result() {
        const Ref<UICompleteCommonController> screen = UIManager::UICompleteCommonController();
        UIManager::GetUIConfetti()->PlayBig();
        screen->ShowAsync(Localize("RESULT_WIN"), 240).Forget();
        shootAfter(3.2f);
        screen->_winButton->OnClick.Emit();
        // Catches the screen shortly after the click; the rest of its closing runs in the 3
        // seconds that follow.
        shootAfter(0.66f);
        _studio.Run(3);
        UIManager::GetUIConfetti()->Disable();
        // The in-game view goes before the roadmap is opened, and the next tour's constructor
        // shows it again.
        UIManager::GetInGameBuilder().Hide();
    }

    void roadmap() {
        const Ref<UIRoadmap> screen = UIManager::GetUIRoadmap();
        // Draws the roadmap with its head at 0 and then at 11, with a longer wait for the second.
        for (const int head : {0, Day - 1}) {
            screen->SetHead(head);
            screen->ShowAsync().Forget();
            shootAfter(head == 0 ? 0.8f : 2);
            closeWith(screen->_nextButton);
        }
    }

    Studio& _studio;
    Vec2i _size;
    Builder _root;
    std::vector<Bitmap> _pictures;
};

} // namespace

void DrawScreens(Studio& studio) {
    Content::RegisterCatalogue();
    StartServices();
    UIManager::Initialize();
    // Set before the tours, so that both start from the same number of coins.
    PlayerData::Data().CoinCount = 1280;
    studio.Save("screens", Tour(studio, {540, 960}).Walk());
    studio.Save("screens_tall", Tour(studio, {450, 1050}).Walk());
}

} // namespace Pellbrook::Gallery
