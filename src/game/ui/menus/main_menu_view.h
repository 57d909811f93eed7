#pragma once

#include "game/ui/root/ui_view.h"

namespace rebloom {

class Button;
class CityRegion;
class CityRegionSelector;
class RectTransformMover;
class Text;

/// The buttons over the city map.
class MainMenuView : public IUIView {
public:
    Ref<CityRegionSelector> cityRegionSelector;
    Ref<Button> playButton;
    /// Also serves the view of a level.
    Ref<Button> settingsButton;
    Ref<Button> shopButton;
    Ref<RectTransformMover> regionNumberTextMover;
    Ref<Text> regionNumberText;

    FIELDS(cityRegionSelector, playButton, settingsButton, shopButton, regionNumberTextMover,
           regionNumberText)

    void Init(UserInterface& root);
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    void UpdateRegionNumber(int regionNumber);
    /// Ignores a region that is locked, complete or selected already.
    void OnCityRegionClicked(CityRegion& region);

private:
    void SetShown(bool shown);
    const CityRegion* SelectedRegion() const;
    void OnLocalizationChanged();
    void OnPlayButtonClicked();
    void OnSettingsButtonClicked();
};

}  // namespace rebloom
