/*
 * Copies a region's state into its bar. Locks and progress must be up to date beforehand, since
 * nothing is observed here.
 */
#include "game/flow/city/city_region_progress_bar.h"

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "game/flow/city/city_region.h"
#include "game/ui/root/progress_bar.h"

namespace rebloom {

REGISTER_COMPONENT(CityRegionProgressBar);

void CityRegionProgressBar::UpdateProgressBar(const CityRegion& region) {
    if (locker) {
        locker->SetActive(false);
    }
    complete->SetActive(region.IsComplete());
    // A locked, unfinished region shows neither the percentage nor the mark.
    progress->SetActive(region.IsPlayable());
    progressFill->fillAmount = region.progress;
    progressValueTxt->SetText(PercentText(region.progress));
}

}  // namespace rebloom
