/*
 * Draws the start-up scene in six stages on one sheet of two rows. The scene stays up throughout,
 * while each dialog is opened over it, photographed and destroyed before the next, so that no two
 * overlap.
 */
#include "content/scenes/loading_scene.h"
#include "content/screens/sdk_dialogs.h"
#include "core/localization/localization_manager.h"
#include "gallery/studio.h"
#include "sdk/local/ad_card.h"
#include "sdk/local/choice_dialog.h"
#include "services/startup/ui_completed_form.h"

namespace Pellbrook::Gallery {

/// The start-up scene, its title form, and the dialogs of the local SDKs over it.
void DrawStartUp(Studio& studio) {
    constexpr float SettleSeconds = 1.2f;
    const Vec2i size(540, 960);
    std::vector<Bitmap> pictures;
    const auto shootAfter = [&](float seconds) {
        studio.Run(seconds);
        pictures.push_back(studio.Shoot(size));
    };

    // Registered first, since the calls below ask for the scene and the dialogs by key.
    Content::RegisterLoadingScene();
    Content::RegisterSdkDialogs();
    const ObjectRef scene = Instantiate("Scenes/Loading", studio.NewScene());
    shootAfter(SettleSeconds);

    const ObjectRef card = Instantiate(Sdk::AdCard::TemplateKey);
    shootAfter(SettleSeconds);
    // Time adds up, so this picture shows the card 1.2 seconds plus its whole watch time after it
    // opened.
    shootAfter(Sdk::AdCard::WatchSeconds);
    card->Destroy();

    const ObjectRef consent = Instantiate(Sdk::ChoiceDialog::ConsentFormKey);
    shootAfter(SettleSeconds);
    consent->Destroy();

    const auto review = Sdk::SystemDialog::Open<Sdk::ChoiceDialog>(Sdk::ChoiceDialog::ReviewPromptKey);
    review->SetTexts(
        {Localize("REVIEW_TITLE"), Localize("REVIEW_MESSAGE"), Localize("REVIEW_YES"), Localize("REVIEW_NO")});
    shootAfter(SettleSeconds);
    review->Object()->Destroy();

    // The form may still be inactive, so the search has to include inactive objects.
    scene->GetInChildren<UICompletedForm>(Search::IncludeInactive)->Show(0);
    shootAfter(SettleSeconds);
    studio.Save("startup", Studio::Tile(pictures, 3));
}

} // namespace Pellbrook::Gallery
