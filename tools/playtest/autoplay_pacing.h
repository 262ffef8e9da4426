#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "core/ids/level_ids.h"

/// The moments of the pacing table (docs/balance.md), as the reference player lives them: it prints a line
/// for each thing bought, keeps the longest waits and gaps, and checks the rows that the time played reaches.
class Pacing {
public:
    /// Lines go to `out`; income samples, one a minute, to `chart` when given ("seconds,dollars a second").
    explicit Pacing(std::FILE* out, std::FILE* chart = nullptr) : _out(out), _chart(chart) {}

    /// Something bought or reached: an object, a manager, a stage, a player level, a location.
    void Changed(double played, const std::string& what);
    void FirstDelivery(double played);
    void TutorialsDone(double played);
    void LocationReached(double played, GameLevelId location);
    void AllAtTop(double played);
    /// Any step bought, a level included: the waits are the spans between two.
    void Bought(double played);
    void Income(double played, double perSecond);

    /// The rows of the table that `played` reaches and that do not hold, each as a sentence.
    std::vector<std::string> Problems(double played) const;
    /// The table as measured, one row a line.
    void PrintTable(double played) const;

private:
    struct Row;
    std::vector<Row> Rows(double played) const;

    std::FILE* _out;
    std::FILE* _chart;
    std::optional<double> _firstDelivery;
    std::optional<double> _tutorialsDone;
    std::optional<double> _secondLocation;
    std::optional<double> _thirdLocation;
    std::optional<double> _allAtTop;
    double _lastBought = 0;
    double _longestWaitEarly = 0;  // within the first half hour
    double _longestWaitLater = 0;
    double _lastNew = 0;
    double _longestGapFirstHour = 0;
    double _nextSample = 0;
};

/// "1:02:03" for seconds of play.
std::string Clock(double seconds);
