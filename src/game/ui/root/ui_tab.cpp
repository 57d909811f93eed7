/*
 * Lets one tab of a group be open at a time. A press on a tab goes to the group, which closes them
 * all, opens that one and tells the view if it listens.
 */
#include "game/ui/root/ui_tab.h"

#include "game/ui/root/button.h"
#include "game/ui/root/rect_transform_mover.h"
#include "game/ui/root/ui_view.h"

namespace rebloom {

REGISTER_COMPONENT(UITab);
REGISTER_COMPONENT(UITabGroup);

void UITab::Init(UITabGroup& group) {
    button->Init(*group.uiView, &group, [&group, this] { group.OpenTab(*this); });
}

void UITab::Show() {
    mover->ShowImmediate(false);
    ShowOpen(true);
}

void UITab::Hide() {
    mover->HideImmediate(false);
    ShowOpen(false);
}

void UITab::ShowOpen(bool isOpen) {
    content->SetActive(isOpen);
    whenActive->SetActive(isOpen);
    whenInactive->SetActive(!isOpen);
}

void UITabGroup::Init(IUIView& view) {
    // Stored first, because each tab's `Init` dereferences it.
    uiView = view;
    // Includes inactive objects, so a tab that starts out switched off is still bound.
    tabs = Object().Collect<UITab>(Search::IncludeInactive);
    for (const Ref<UITab>& tab : tabs) {
        tab->Init(*this);
    }
}

void UITabGroup::OpenTab(UITab& tab) {
    // The chosen tab is closed too, so pressing the open one reopens it and notifies again.
    for (const Ref<UITab>& each : tabs) {
        each->Hide();
    }
    tab.Show();
    if (auto* listener = dynamic_cast<ITabEventListener*>(uiView.Get())) {
        listener->OnTabOpened(tab);
    }
}

}  // namespace rebloom
