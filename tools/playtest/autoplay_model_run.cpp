#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <map>
#include <vector>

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

std::string AutoplayModel(const GameBalances& balances, double seconds, std::FILE* chart, PlayerKind player) {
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
    bool goldWouldDo = false;       // told once a location
    std::vector<double> earned{0};  // dollars earned in all, at each look
    struct Worth {
        double at, minute, ad, absence, startGold;
    };
    std::vector<Worth> worths;
    while (model.Played() < seconds && !model.AllAtTop()) {
        for (int tap = 0; tap < TapsPerLook; ++tap) {
            const Intent intent = DecideAs(player, model.See());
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
            const auto seen = model.See();
            std::printf(
                "%9s  the next location could be bought for %.0f gold bars now, instead of %.4g dollars; with "
                "the %.4g dollars in hand its first conveyor, loader and truck cost %.4g\n",
                Clock(model.Played()).c_str(), model.NextLocationGold(), seen.nextLocationPrice.value_or(0),
                model.Dollars(), seen.nextLocationStart);
        }
        if (!model.NextLocationOffered()) goldWouldDo = false;
        model.Advance(LookSeconds);
        if (model.Income() > 0) pacing.FirstDelivery(model.Played());
        pacing.Income(model.Played(), model.Income());
        earned.push_back(earned.back() + model.Income() * LookSeconds);
        for (double hours : ReportHours) {
            if (model.Played() != std::round(hours * 3600)) continue;
            worths.push_back({model.Played(), model.Income() * 60, model.InstantCash(), model.FullAbsence(),
                              balances.StartGold.ToDouble() * model.GoldBar()});
        }
    }
    // What a gift is worth: the minutes of income it stands for at the moment, and the minutes of play it
    // skips, that is how long the player goes on until it has earned as much.
    auto skipped = [&](double at, double dollars) {
        const auto start = static_cast<std::size_t>(at / LookSeconds);
        for (std::size_t i = start; i < earned.size(); ++i)
            if (earned[i] - earned[start] >= dollars) return Clock(static_cast<double>(i - start) * LookSeconds);
        return std::string("beyond the run");
    };
    for (const auto& worth : worths)
        std::printf(
            "%9s  worth in minutes of income (of play): an ad's instant cash %.1f (%s), a full absence %.1f, the "
            "starting gold %.1f (%s)\n",
            Clock(worth.at).c_str(), worth.ad / worth.minute, skipped(worth.at, worth.ad).c_str(),
            worth.absence / worth.minute, worth.startGold / worth.minute, skipped(worth.at, worth.startGold).c_str());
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
