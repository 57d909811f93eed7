#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "game/core/game.h"
#include "game/core/skins.h"
#include "game/core/upgrades/upgrades.h"
#include "game/ui/root/ui_view.h"
#include "game/ui/root/user_interface.h"

namespace rebloom {
namespace {

/// Shows the value of an upgrade, and the levels that the worn skin adds to it. The two resistances
/// have no levels: they come with a skin or not at all.
class UIUpgradeStatText : public Component {
public:
    assets::Upgrade* upgrade = nullptr;
    Ref<Text> txt;
    /// The bonus is shown only with both images and `bonusUpgrade`.
    Ref<Image> titleImage;
    Ref<Image> valueImage;
    Ref<Text> bonusUpgradeText;
    Ref<SceneObject> bonusUpgrade;
    Color upgradeTitleColor;
    Color upgradeValueColor;
    Color simpleTitleColor;
    Color simpleValueColor;

    FIELDS(upgrade, txt, titleImage, valueImage, bonusUpgradeText, bonusUpgrade, upgradeTitleColor,
           upgradeValueColor, simpleTitleColor, simpleValueColor)

private:
    void LateUpdate() override {
        const IUIView* view = Object().FindInParents<IUIView>();
        if (!view || !view->ui) {
            return;
        }
        const Game& game = view->GetGame();
        const assets::ShopSkin* skin = game.skins->selectedSkin;
        if (upgrade->upgradeName == "freeze_resistance") {
            ShowResistance(skin, &assets::ShopSkin::frostResistance);
        } else if (upgrade->upgradeName == "infection_resistance") {
            ShowResistance(skin, &assets::ShopSkin::infectionResistance);
        } else if (const Upgrade* raised = game.upgrades->Find(*upgrade)) {
            txt->SetText(raised->CurrentLevel().UpgradeButtonDescrValue());
            ShowBonus(raised->IncreaseLevelIndexWithSkinUpgrade());
        }
    }

    /// Without a skin the authored text stands.
    void ShowResistance(const assets::ShopSkin* skin, bool assets::ShopSkin::*resistance) {
        if (skin) {
            txt->SetText(skin->*resistance ? "100%" : "0");
        }
    }

    void ShowBonus(int levels) {
        if (!titleImage || !valueImage || !bonusUpgrade) {
            return;
        }
        const bool hasBonus = levels > 0;
        titleImage->color = hasBonus ? upgradeTitleColor : simpleTitleColor;
        valueImage->color = hasBonus ? upgradeValueColor : simpleValueColor;
        bonusUpgrade->SetActive(hasBonus);
        if (hasBonus) {
            bonusUpgradeText->SetText(fmt::format("+{}", levels));
        }
    }
};

}  // namespace

REGISTER_COMPONENT(UIUpgradeStatText);

}  // namespace rebloom
