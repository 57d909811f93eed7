#pragma once

#include <array>

#include "game/core/experience/experience_level.h"
#include "game/ui/root/ui_view.h"

namespace rebloom {

class BuildingExchanger;
class Button;
class ExchangeButton;
class RectTransformMover;

/// The three offers of one kind of exchanger. What they yield is queued on the building, whose
/// animation pays it out.
class ExchangerView : public IUIView {
public:
    CollectableResourceExchanger* collectableResourceExchanger = nullptr;
    Ref<ExchangeButton> firstButton;
    Ref<ExchangeButton> secondButton;
    Ref<ExchangeButton> thirdButton;
    Ref<RectTransformMover> panelMover;
    Ref<Button> exitButton;

    FIELDS(collectableResourceExchanger, firstButton, secondButton, thirdButton, panelMover,
           exitButton)

    /// Until the advertisement offers of this panel can be taken again.
    int lockButtonsForSeconds = 0;

    void Init(UserInterface& root);
    /// Refused while the level is not playable.
    void Show(BuildingExchanger& exchanger);
    void Hide();
    bool IsShown() const;

private:
    using Option = CollectableResourceExchangeOption::Option;

    void Update() override;

    std::array<ExchangeButton*, 3> Buttons() const;
    /// What the player's experience level offers here; null outside a level.
    const CollectableResourceExchangeOption* CurrentOption() const;
    void UpdateButtons();
    void CountLockDown();

    bool Exchange(ExchangeButton& button);
    void TakeForSkipit(ExchangeButton& button);
    void QueuePayout(const Option& option);

    Ref<BuildingExchanger> buildingExchanger;
    float lockButtonsForSecondsTimer = 0.0f;
};

/// The panels under this object, one for each kind of exchanger.
class ExchangerViews : public Component {
public:
    std::vector<Ref<ExchangerView>> exchangerViews;

    void Init(UserInterface& root);
    /// Null for a kind without a panel.
    ExchangerView* FindView(const CollectableResourceExchanger& exchanger) const;
    void Hide();
};

}  // namespace rebloom
