/*
 * Prepares and previews interface components inside a template. A mover's layouts are edited
 * through marker boxes: setup-mover or edit-mover places them, they are moved by hand, and
 * save-mover reads them back and removes them. The other operations put a component into a chosen
 * state or fill its links, with Require guarding what the result depends on.
 */
#include "engine/canvas/text.h"
#include "game/ui/exchanger/exchange_button.h"
#include "game/ui/root/rect_transform_mover.h"
#include "game/ui/widgets/transform_mover.h"
#include "game/ui/widgets/ui_time_text.h"
#include "tools/content/authoring/edit.h"

namespace rebloom {
namespace {

/// The two boxes beside a mover's target in which its layouts are edited.
class MoverMarkers {
public:
    static void Setup(RectTransformMover& mover, Edit& edit) {
        if (const RectTransform* target = TargetOf(mover, edit)) {
            // Both markers start at the target's present layout; the mover's stored layouts are
            // not looked at.
            Place(mover, *target, showName, target->GetData());
            Place(mover, *target, hideName, target->GetData());
        }
    }

    static void EditPositions(RectTransformMover& mover, Edit& edit) {
        if (const RectTransform* target = TargetOf(mover, edit)) {
            // Without a stored show layout the target's present one stands in, and the hidden
            // layout is worked out from whichever was taken.
            const RectTransformData shown = mover.showPositionData.value_or(target->GetData());
            Place(mover, *target, showName, shown);
            Place(mover, *target, hideName, mover.HiddenLayout(shown));
        }
    }

    // If a marker is missing, Take reports it and returns an empty layout. That value lands in the
    // mover here but never reaches the file, because Commit writes nothing after a report.
    static void SavePositions(RectTransformMover& mover, Edit& edit) {
        if (const RectTransform* target = TargetOf(mover, edit)) {
            mover.showPositionData = Take(mover, *target, showName, edit);
            mover.hidePositionData = Take(mover, *target, hideName, edit);
        }
    }

private:
    static constexpr const char* showName = " Show Position";
    static constexpr const char* hideName = " Hide Position";

    // A mover without a target falls back to the RectTransform on its own object. The parent is
    // required because Place and Take dereference it to find the markers beside the target.
    static const RectTransform* TargetOf(const RectTransformMover& mover, Edit& edit) {
        const RectTransform* target =
            mover.target ? mover.target.Get() : mover.GetComponent<RectTransform>();
        const bool hasRoom = edit.Require(target && target->Object().Parent(),
                                          "a mover's target needs a parent for the markers");
        return hasRoom ? target : nullptr;
    }

    // A mover named "Panel" gets "Panel Show Position" and "Panel Hide Position". An existing
    // marker is moved, not doubled. The name is the sole link between the two, so the mover must
    // keep it until save-mover has run.
    static void Place(const Component& mover, const RectTransform& target, const char* ending,
                      const RectTransformData& layout) {
        SceneObject& parent = *target.Object().Parent();
        const std::string name = mover.Object().name + ending;
        SceneObject* present = parent.Find(name);
        GetOrAdd<RectTransform>(present ? *present : parent.CreateChild(name)).SetData(layout);
    }

    static RectTransformData Take(const Component& mover, const RectTransform& target,
                                  const char* ending, Edit& edit) {
        const std::string name = mover.Object().name + ending;
        SceneObject* marker = target.Object().Parent()->Find(name);
        if (!edit.Require(marker, fmt::format("has no marker \"{}\"", name))) {
            return {};
        }
        const RectTransformData layout = GetOrAdd<RectTransform>(*marker).GetData();
        // The layout was copied out above, so it outlives the marker.
        marker->Destroy();
        return layout;
    }
};

class SampleMover : public EditVerb<RectTransformMover> {
    Usage Describe() override {
        return Editing("sample-mover", "Puts a mover's target part of the way into view",
                       {{"t", &t, "From 0, hidden, to 1, shown"}});
    }

    void Apply(RectTransformMover& mover, Edit& edit) override {
        // Sampling places no markers, so unlike TargetOf this asks for no parent.
        if (edit.Require(mover.target || mover.GetComponent<RectTransform>(),
                         "a mover has no target")) {
            mover.Sample(t);
        }
    }

    float t = 1.0f;
};

void Debug_Show(TransformMover& mover, Edit& edit) {
    if (edit.Require(mover.target.Get(), "a mover has no target")) {
        // The immediate form matters here: Commit follows the operation directly, with no frames
        // in which an animation could run.
        mover.ShowImmediate();
    }
}

void Debug_Hide(TransformMover& mover, Edit& edit) {
    if (edit.Require(mover.target.Get(), "a mover has no target")) {
        mover.HideImmediate();
    }
}

void DebugUpdate(UITimeText& clock, Edit& edit) {
    if (edit.Require(clock.textComponent.Get(), "a UITimeText has no textComponent")) {
        clock.textComponent->SetText(FormatDuration(clock.currentValue, clock.format));
    }
}

void SetupExchangeButton(ExchangeButton& button, Edit& edit) {
    button.Setup();
    // Checked after Setup, since the links that Setup leaves are what counts; if either is
    // missing, nothing is saved.
    edit.Require(button.pricePanel && button.adsPanel, R"(needs a "PricePanel" and an "AdsPanel")");
}

REGISTER_OPERATION_VERB("setup-mover", MoverMarkers::Setup,
                        "Adds a mover's two markers, both where its target is");
REGISTER_OPERATION_VERB("edit-mover", MoverMarkers::EditPositions,
                        "Adds a mover's two markers at its two layouts");
REGISTER_OPERATION_VERB("save-mover", MoverMarkers::SavePositions,
                        "Stores the markers as the mover's layouts, and removes them");
REGISTER_VERB(SampleMover);
REGISTER_OPERATION_VERB("debug-show", Debug_Show, "Leaves a TransformMover shown");
REGISTER_OPERATION_VERB("debug-hide", Debug_Hide, "Leaves a TransformMover hidden");
REGISTER_OPERATION_VERB("debug-update", DebugUpdate, "Writes a UITimeText's seconds into its text");
REGISTER_OPERATION_VERB("setup-exchange-button", SetupExchangeButton,
                        "Links an exchange button's panels by their names");

}  // namespace
}  // namespace rebloom
