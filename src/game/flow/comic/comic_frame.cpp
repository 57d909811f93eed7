/*
 * Maps a frame's progress to its entrance and then its optional animation, and reveals a text
 * letter by letter. The frame sets a pose for a given time instead of running by itself, so it can
 * be sampled in any order. The text reacts to its progress value alone.
 */
#include "game/flow/comic/comic_frame.h"

#include "engine/animation/animator.h"
#include "engine/canvas/text.h"
#include "engine/canvas/utf8.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/root/rect_transform_mover.h"

namespace rebloom {

REGISTER_COMPONENT(ComicFrame);
REGISTER_COMPONENT(ComicText);

void ComicFrame::SampleWithNormalizedTime(float normalizedTime) {
    const float time = Clamp01(normalizedTime) * GetLength();
    mover->Sample(Fraction(time, showDuration));
    if (hasAnimation) {
        // The animation starts after the entrance: at time 2, with showDuration 1 and
        // animationDuration 4, it gets Fraction(1, 4).
        frameAnimator->Play("animation", 0, Fraction(time - showDuration, animationDuration));
    }
}

void ComicFrame::Check(Problems& problems) const {
    problems.Require(mover != nullptr, "mover", "is missing");
    problems.Require(!hasAnimation || frameAnimator, "frameAnimator", "is missing");
    problems.Require(showDuration >= 0.0f && animationDuration >= 0.0f, "showDuration",
                     "a duration is negative");
}

void ComicText::Awake() {
    const Ref<LocalizationManager> languages = LocalizationManager::Instance;
    // Without a manager, the text already on the component is revealed.
    textValue = languages ? languages->GetText(localizationKey) : text->GetText();
}

void ComicText::LateUpdate() {
    if (std::exchange(prevProgress, progress) != progress) {
        // Counted in characters, as bytes could split one. Ten characters at progress 0.25 give
        // 2.5, cut to 2.
        const auto length = static_cast<float>(CharacterCount(textValue));
        text->SetText(FirstCharacters(textValue, static_cast<int>(Clamp01(progress) * length)));
    }
}

}  // namespace rebloom
