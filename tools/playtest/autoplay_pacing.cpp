/*
 * Turns reported times of play, in seconds, into a pacing log and a table checked against fixed
 * bounds. The reporting calls keep the first time of a moment or stretch a longest span; Rows then
 * builds the table afresh from that state, and both Problems and PrintTable read it from there.
 * Spans are measured from the previous call, so times must be passed in rising order.
 */
#include "autoplay_pacing.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double Minute = 60;
constexpr double Hour = 3600;

}  // namespace

std::string Clock(double seconds) {
    const auto whole = static_cast<long>(std::floor(seconds));
    return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

/// One row of the table: what was measured against the span it must fall in. A row whose moment has not
/// come by the time played is judged only once the time played passes its latest bound.
struct Pacing::Row {
    std::string moment;
    // Empty while the moment has not come; Rows fills it for every span row.
    std::optional<double> measured;
    double earliest;
    double latest;
    bool isSpan;  // a longest wait or gap, which holds while it stays under `latest`
};

void Pacing::Changed(double played, const std::string& what) {
    std::fprintf(_out, "%9s  %s\n", Clock(played).c_str(), what.c_str());
    // Flushed per line, so the log can be followed during a run and keeps its last line if the run
    // is cut short.
    std::fflush(_out);
    if (played <= Hour) _longestGapFirstHour = std::max(_longestGapFirstHour, played - _lastNew);
    _lastNew = played;
}

void Pacing::FirstDelivery(double played) {
    // Later calls change nothing, so the caller may report the same delivery state again and
    // again.
    if (_firstDelivery) return;
    _firstDelivery = played;
    Changed(played, "first delivery paid");
}

void Pacing::TutorialsDone(double played) {
    if (_tutorialsDone) return;
    _tutorialsDone = played;
    Changed(played, "opening tutorials done");
}

void Pacing::LocationReached(double played, GameLevelId location) {
    // Keeps the first arrival only and does not go through Changed, so it prints no line and
    // leaves the running gap alone.
    if (location == GameLevelId::Level2 && !_secondLocation) _secondLocation = played;
    if (location == GameLevelId::Level3 && !_thirdLocation) _thirdLocation = played;
}

void Pacing::AllAtTop(double played) {
    if (_allAtTop) return;
    _allAtTop = played;
    Changed(played, "everything on the last location at level 500");
}

void Pacing::Bought(double played) {
    // A wait belongs to the period in which it began: one from 0:29:00 to 0:33:00 counts as four
    // early minutes. Rows must split by the same rule.
    double& longest = _lastBought < 30 * Minute ? _longestWaitEarly : _longestWaitLater;
    longest = std::max(longest, played - _lastBought);
    _lastBought = played;
}

void Pacing::Income(double played, double perSecond) {
    if (!_chart || played < _nextSample) return;
    std::fprintf(_chart, "%.0f,%.6g\n", played, perSecond);
    // Counted from this sample, not from a fixed grid: a sample at 61.5 s puts the next at 121.5 s
    // or later.
    _nextSample = played + Minute;
}

std::vector<Pacing::Row> Pacing::Rows(double played) const {
    // A wait still running counts as far as it has gone.
    double early = _longestWaitEarly;
    double later = _longestWaitLater;
    // Refers to the local copies, so asking for the table never alters the recorded waits.
    double& running = _lastBought < 30 * Minute ? early : later;
    running = std::max(running, played - _lastBought);
    // The open gap stops growing at the hour: with the last new thing at 0:50:00 and two hours
    // played, it is ten minutes.
    const double gap = std::max(_longestGapFirstHour, std::min(played, Hour) - _lastNew);
    return {
        {"first delivery paid", _firstDelivery, 0, Minute, false},
        {"both opening tutorials done", _tutorialsDone, 0, 3 * Minute, false},
        {"longest wait, first half hour", early, 0, Minute, true},
        {"longest wait, later", later, 0, 5 * Minute, true},
        {"longest gap between new things, first hour", gap, 0, 5 * Minute, true},
        {"second location", _secondLocation, Hour, 2 * Hour, false},
        {"third location", _thirdLocation, 4 * Hour, 7 * Hour, false},
        {"everything on the third location at level 500", _allAtTop, 15 * Hour, 30 * Hour, false},
    };
}

std::vector<std::string> Pacing::Problems(double played) const {
    std::vector<std::string> problems;
    for (const auto& row : Rows(played)) {
        if (row.isSpan) {
            // A span equal to its bound still holds.
            if (*row.measured > row.latest) {
                problems.push_back(
                    fmt::format("{} is {}, above {}", row.moment, Clock(*row.measured), Clock(row.latest)));
            }
        } else if (row.measured) {
            // Both bounds are inclusive, and a moment that came too early is reported at once: a
            // second location at 0:50:00 falls outside 1:00:00 to 2:00:00.
            if (*row.measured < row.earliest || *row.measured > row.latest) {
                problems.push_back(fmt::format("{} at {}, outside {} to {}", row.moment, Clock(*row.measured),
                                               Clock(row.earliest), Clock(row.latest)));
            }
        } else if (played > row.latest) {
            problems.push_back(fmt::format("{} not by {}", row.moment, Clock(row.latest)));
        }
    }
    return problems;
}

void Pacing::PrintTable(double played) const {
    std::fprintf(_out, "pacing after %s of play:\n", Clock(played).c_str());
    for (const auto& row : Rows(played)) {
        // A lower bound of zero excludes nothing, so such rows show only the upper one.
        const std::string bound = row.isSpan || row.earliest == 0 ? "under " + Clock(row.latest)
                                                                  : Clock(row.earliest) + " to " + Clock(row.latest);
        const std::string value = row.measured ? Clock(*row.measured) : "not yet";
        std::fprintf(_out, "  %-48s %10s   (%s)\n", row.moment.c_str(), value.c_str(), bound.c_str());
    }
    std::fflush(_out);
}
