#pragma once

// A popup of the game behind the real navigation system, with what the tests look at: the analytics it
// sends, the sounds it plays and the addresses it opens.

#include <map>
#include <stdexcept>

#include "data/balances/balances_loader.h"
#include "engine/ports/analytics_sink.h"
#include "engine/ports/url_opener.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "screen_fixture.h"
#include "ui/framework/navigation/screen_navigation_system.h"
#include "ui/framework/screens/screens_installer.h"

struct SentEvent {
    std::string name;
    std::map<std::string, std::string> parameters;
};

struct RecordedAnalytics final : AnalyticsSink {
    std::vector<SentEvent> events;
    void Send(std::string_view event, std::span<const AnalyticsParameter> parameters) override {
        SentEvent sent{std::string(event), {}};
        // Numbers as their text, so that a test reads every parameter the same way.
        for (const auto& p : parameters) {
            sent.parameters[p.name] = std::visit(
                [](const auto& value) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
                        return value;
                    else
                        return fmt::format("{}", value);
                },
                p.value);
        }
        events.push_back(std::move(sent));
    }
    void SetUserProperties(std::span<const AnalyticsParameter>) override {}
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : events) names.push_back(e.name);
        return names;
    }
};

struct RecordedUrls final : UrlOpener {
    std::vector<std::string> opened;
    void Open(std::string_view url) override { opened.emplace_back(url); }
};

/// The designer data the game ships, read once.
inline const GameBalances& LoadedBalances() {
    static const GameBalances balances = BalancesLoader::Load(AssetPath("balances"));
    return balances;
}

struct PanelFixture : ScreenFixture {
    RecordedAnalytics analytics;
    RecordedUrls urls;
    std::map<ScreenName, ScreenTemplate> templates;
    std::unique_ptr<ScreensInstaller> installer;
    std::unique_ptr<ScreenNavigationSystem> navigation;

    explicit PanelFixture(glm::ivec2 screen = {540, 1170}) : ScreenFixture(screen) { engine.SetAnalytics(&analytics); }
    ~PanelFixture() { engine.SetAnalytics(nullptr); }

    ScreenNavigationSystem& Navigation() {
        if (!navigation) {
            // Templates are looked up when a screen is built, so a test may add one later.
            std::map<ScreenName, ScreenTemplate> forwarding;
            for (ScreenName name : EnumValues<ScreenName>()) {
                forwarding[name] = [this, name](Node& root) {
                    if (auto found = templates.find(name); found != templates.end()) found->second(root);
                };
            }
            installer = std::make_unique<ScreensInstaller>(screens, std::move(forwarding));
            navigation = std::make_unique<ScreenNavigationSystem>(*installer);
        }
        return *navigation;
    }
    void Show(ScreenName screen, std::any extraData = {}) {
        Navigation().ExecuteNavigationCommand(
            NavigationCommand().ShowNextScreen(screen).WithExtraData(std::move(extraData)));
        Wait(0.6);
    }
    bool IsOpen(ScreenName screen) { return Navigation().IsScreenActive(screen); }
    Node& Screen(ScreenName screen) {
        Node* node = screens.Find(std::string(ToString(screen)));
        if (!node) throw std::runtime_error("no screen " + std::string(ToString(screen)));
        return *node;
    }
    /// The first node of that name under the screen, depth first, as a finder in the editor would.
    static Node* Named(Node& parent, std::string_view name) {
        for (const auto& child : parent.Children()) {
            if (child->Name() == name) return child.get();
            if (Node* found = Named(*child, name)) return found;
        }
        return nullptr;
    }
    template <class T>
    T& Find(ScreenName screen, const std::string& name) {
        Node* node = Named(Screen(screen), name);
        if (!node || !node->Get<T>()) throw std::runtime_error("no " + name);
        return *node->Get<T>();
    }
    /// A finger on the middle of the widget, through real hit-testing.
    void TapOn(ScreenName screen, const std::string& name) {
        Widget& widget = Find<Widget>(screen, name);
        for (Node* up = widget.GetNode().Parent(); up; up = up->Parent()) {
            if (auto* scroll = up->Get<ScrollView>()) {
                scroll->ScrollIntoView(widget);  // as a player would scroll to it first
                Wait(0.05);
            }
        }
        Tap(widget.ScreenRect().Center());
        Wait(0.25);  // past the buttons' throttle
    }
};
