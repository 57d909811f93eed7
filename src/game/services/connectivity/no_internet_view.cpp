/*
 * Checks the network from time to time or on a button press, and shows or hides the "no
 * connection" screen by the result. `Update` runs a timer that starts `check`, and `check` stops
 * that timer until it has finished. The check finds an address, then either pings it or sends a
 * web request, each awaited step writing its result into a local variable of `check`. `Init` must
 * run first, as it connects the button and starts the timer.
 */
#include "game/services/connectivity/no_internet_view.h"

#include "engine/net/http_request.h"
#include "engine/net/ping.h"
#include "engine/scene/required_fields.h"
#include "game/core/game.h"
#include "game/core/game_config.h"
#include "game/ui/root/button.h"
#include "game/ui/root/rect_transform_mover.h"
#include "game/ui/root/user_interface.h"
#include "game/ui/widgets/rotators.h"

namespace rebloom {

void NoInternetView::Init(UserInterface& root) {
    ui = root;
    checkConnectionButton->Init(*this, this, &NoInternetView::OnCheckConnectionButtonClicked);
    internetConnectionCheckTimer.Play();
}

void NoInternetView::Show() {
    isShown = true;
    bg->SetActive(true);
    titleMover->Show();
    checkConnectionButton->mover->Show();
}

void NoInternetView::Hide() {
    isShown = false;
    bg->SetActive(false);
    titleMover->Hide();
    checkConnectionButton->mover->Hide();
}

void NoInternetView::OnCheckConnectionButtonClicked() {
    // The button still takes clicks during a check, when it is only dimmed, so this test is what
    // prevents a second one alongside.
    if (!isChecking) {
        StartRoutine(check());
    }
}

void NoInternetView::Update() {
    if (!internetConnectionCheckTimer.isPlaying) {
        return;
    }
    internetConnectionCheckTimer.Tick(GetTime().delta);
    const GameConfig& config = *GetGame().gameConfig;
    if (internetConnectionCheckTimer.value <= config.internetConnectionCheckInterval) {
        return;
    }
    // Offline play restarts the interval without testing, so the screen does not appear by itself.
    if (config.offlinePlay) {
        internetConnectionCheckTimer.Reset();
    } else {
        StartRoutine(check());
    }
}

void NoInternetView::SetChecking(bool checking) {
    isChecking = checking;
    refreshIconRotate->SetEnabled(checking);
    checkConnectionButton->canvasGroup->alpha =
        checking ? checkConnectionButtonEffectsDisabledAlpha : 1.0f;
    // Inactive effects are included, so that parts hidden at the moment have the right look when
    // they are shown again.
    for (auto* effect : checkConnectionButton->Object().FindAll<GreyOut>(Search::IncludeInactive)) {
        effect->effectFactor = checking ? 1.0f : 0.0f;
    }
}

Routine NoInternetView::check() {
    // Keeps `Update` from starting another check while this one is waiting.
    internetConnectionCheckTimer.Stop();
    SetChecking(true);

    std::string address;
    // The reference stays valid because this routine is suspended, with its locals alive, until
    // the awaited one ends.
    co_await findAddress(address);
    bool isConnected = false;
    if (useVantorWebRequest) {
        co_await requestHead(isConnected);
    } else {
        co_await ping(address, isConnected);
        // Only the ping gets this extra wait; the button stays dimmed and the icon turning
        // meanwhile.
        co_await Seconds(checkConnectionAdditionalDuration);
    }

    // `simulateBadPing` shows the screen even if the real test succeeded.
    if (isConnected && !simulateBadPing) {
        Hide();
    } else {
        Show();
    }
    internetConnectionCheckTimer.Play();
    SetChecking(false);
}

Routine NoInternetView::findAddress(std::string& address) {
    if (skipGetHostEntryStep) {
        address = hostNameOrAdress;
        co_return;
    }
    const HostLookup lookup(hostNameOrAdress);
    co_await Until([&] { return lookup.IsDone(); });

    const bool hasFailed = lookup.Addresses().empty();
    Trace(
        fmt::format("getHostEntryTask.IsCompleted={}, getHostEntryTask.IsCanceled={}, "
                    "getHostEntryTask.IsFaulted={}.",
                    true, false, hasFailed));
    if (hasFailed) {
        Trace("Host result or host adress list is null!");
    }
    // The first IPv4 entry wins: from one IPv6 and two IPv4 entries, the second entry is taken.
    // With no IPv4 entry the address stays empty, and that is what `ping` receives.
    for (const HostAddress& candidate : lookup.Addresses()) {
        Trace(candidate.text);
        if (candidate.isIpv4) {
            Trace("Found IP Adress: " + candidate.text);
            address = candidate.text;
            break;
        }
        Trace("IP Adress is not found!");
    }
}

Routine NoInternetView::requestHead(bool& isConnected) {
    // A HEAD request asks for the status without a body, and the timeout bounds how long the check
    // can wait.
    const HttpOptions options{HttpMethod::Head, std::chrono::seconds(vantorWebRequestTimeout)};
    const HttpRequest request(vantorWebRequestAdress, options);
    co_await Until([&] { return request.IsDone(); });

    isConnected = request.Response().IsOk();
    if (!isConnected) {
        LogWarning("The connection check failed: {}", request.Response().Problem());
    }
}

Routine NoInternetView::ping(std::string address, bool& isConnected) {
    Ping echo(address);
    co_await Until([&] { return echo.Poll() != PingStatus::Pending; });

    const PingStatus status = echo.Poll();
    // These two outcomes get a log line of their own and count as not connected, like every status
    // but `Success`.
    if (status == PingStatus::UnknownHost || status == PingStatus::NotPermitted) {
        LogInfo("pingWaiter.e == null || pingWaiter.e.Reply == null");
    } else {
        Trace(fmt::format("Ping status - {}", Describe(status)));
    }
    isConnected = status == PingStatus::Success;
    if (!isConnected) {
        LogWarning("The connection check failed: {}", Describe(status));
    }
}

void NoInternetView::Trace(std::string_view line) const {
    if (debugLog) {
        LogInfo("{}", line);
    }
}

void NoInternetView::Check(Problems& problems) const {
    RequireEveryField(*this, problems);
}

REGISTER_COMPONENT(NoInternetView);

}  // namespace rebloom
