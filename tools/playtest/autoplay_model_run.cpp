#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <map>

#include "autoplay.h"
#include "autoplay_model.h"
#include "autoplay_pacing.h"
#include "data/balances/game_balances.h"

namespace {

// How often the player looks at the factory, and how many taps it makes at one look.
constexpr double LookSeconds = 1;
constexpr int TapsPerLook = 5;

// Moments at which the model reports what an ad and an absence are worth.
constexpr double ReportHours[] = {0.05, 0.1, 0.2, 0.5, 1, 1.5, 2, 3, 4, 5, 6, 8, 10, 12, 15, 18};

std::string Joined(const std::vector<std::string>& problems) {
    std::string text;
    for (const auto& problem : problems) text += (text.empty() ? "" : "; ") + problem;
    return text;
}

}  // namespace

std::string AutoplayModel(const GameBalances& balances, double seconds, std::FILE* chart) {
    const auto started = std::chrono::steady_clock::now();
    EconomyModel model(balances);
    Pacing pacing(stdout, chart);
    model.onChange = [&](const std::string& what) {
        pacing.Changed(model.Played(), what);
        if (what.starts_with("location")) pacing.LocationReached(model.Played(), model.Location());
    };
    // Seconds each link spent as the slowest, and how often the slowest one changed.
    std::map<Link, double> slowest;
    std::optional<Link> lastSlowest;
    int turns = 0;
    bool goldWouldDo = false;  // told once a location
    while (model.Played() < seconds && !model.AllAtTop()) {
        for (int tap = 0; tap < TapsPerLook; ++tap) {
            const Intent intent = Decide(model.See());
            if (intent.kind == Intent::Kind::Wait) break;
            // The second opening tutorial ends with the first conveyor's first upgrade.
            if (intent.kind == Intent::Kind::Buy && intent.id == ObjectId(ConveyorId::Conveyor1) &&
                model.See().Find(intent.id)->level == 1)
                pacing.TutorialsDone(model.Played());
            model.Apply(intent);
            pacing.Bought(model.Played());
        }
        const auto seen = model.See();
        Link link = Link::Conveyors;
        for (Link other : {Link::Loaders, Link::Trucks})
            if (LinkFlow(seen, other) < LinkFlow(seen, link)) link = other;
        slowest[link] += LookSeconds;
        turns += lastSlowest && *lastSlowest != link;
        lastSlowest = link;
        if (model.NextLocationOffered() && !goldWouldDo && model.Gold() >= model.NextLocationGold()) {
            goldWouldDo = true;
            std::printf("%9s  the next location could be bought for %.0f gold bars now\n",
                        Clock(model.Played()).c_str(), model.NextLocationGold());
        }
        if (!model.NextLocationOffered()) goldWouldDo = false;
        model.Advance(LookSeconds);
        if (model.Income() > 0) pacing.FirstDelivery(model.Played());
        pacing.Income(model.Played(), model.Income());
        for (double hours : ReportHours) {
            if (model.Played() != std::round(hours * 3600)) continue;
            const double minute = model.Income() * 60;
            std::printf(
                "%9s  worth in minutes of income: an ad's instant cash %.1f, a full absence %.1f, the starting "
                "gold %.1f\n",
                Clock(model.Played()).c_str(), model.InstantCash() / minute, model.FullAbsence() / minute,
                balances.StartGold.ToDouble() * model.GoldBar() / minute);
        }
    }
    if (model.AllAtTop()) pacing.AllAtTop(model.Played());
    pacing.PrintTable(model.Played());
    std::printf("the slowest link: conveyors %.0f%%, loaders %.0f%%, trucks %.0f%% of the time; it changed %d times\n",
                100 * slowest[Link::Conveyors] / model.Played(), 100 * slowest[Link::Loaders] / model.Played(),
                100 * slowest[Link::Trucks] / model.Played(), turns);
    std::printf("player level %d, %.4g dollars, %.0f gold\n", model.PlayerLevel(), model.Dollars(), model.Gold());
    std::string levels;
    for (const auto& object : model.See().objects)
        levels += fmt::format(" {} {}{}", object.id, object.level, object.hasManager ? "" : " (by hand)");
    std::printf("%s:%s\n", std::string(ToString(model.Location())).c_str(), levels.c_str());
    const auto wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("played %s of the model in %.2f s\n", Clock(model.Played()).c_str(), wall);
    return Joined(pacing.Problems(model.Played()));
}
