#pragma once

#include "game/core/timer.h"
#include "game/ui/root/ui_view.h"

namespace rebloom {

class Button;
class RectTransformMover;
class UIAutoRotate;

/// Tests the connection at an interval, and covers the screen for as long as the test fails. The
/// game goes on beneath it. With `GameConfig::offlinePlay` it never tests.
class NoInternetView : public IUIView {
public:
    Ref<SceneObject> bg;
    Ref<RectTransformMover> titleMover;
    Ref<Button> checkConnectionButton;
    Ref<UIAutoRotate> refreshIconRotate;
    float checkConnectionButtonEffectsDisabledAlpha = 0.5f;
    float checkConnectionAdditionalDuration = 2.0f;  // seconds from a ping's end to its result
    bool simulateBadPing = false;
    std::string hostNameOrAdress = "9.9.9.9";
    bool skipGetHostEntryStep = false;  // pings the host as it is written
    bool useVantorWebRequest = false;   // a HEAD request in place of the ping
    std::string vantorWebRequestAdress = "https://example.com/";
    int vantorWebRequestTimeout = 3;  // seconds
    bool debugLog = false;

    FIELDS(bg, titleMover, checkConnectionButton, refreshIconRotate,
           checkConnectionButtonEffectsDisabledAlpha, checkConnectionAdditionalDuration,
           simulateBadPing, hostNameOrAdress, skipGetHostEntryStep, useVantorWebRequest,
           vantorWebRequestAdress, vantorWebRequestTimeout, debugLog)

    bool isShown = false;
    bool isChecking = false;

    void Init(UserInterface& root);
    void Show();
    void Hide();
    void OnCheckConnectionButtonClicked();

    void Check(Problems& problems) const override;

private:
    void Update() override;

    void SetChecking(bool checking);
    Routine check();
    // Each leaves its result in the variable of the routine that awaits it.
    Routine findAddress(std::string& address);
    Routine requestHead(bool& isConnected);
    Routine ping(std::string address, bool& isConnected);
    void Trace(std::string_view line) const;

    Timer internetConnectionCheckTimer;
};

}  // namespace rebloom
