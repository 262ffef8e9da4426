#pragma once

#include <cstdio>
#include <string>

class GameDriver;
class GameBalances;

// `playtest`'s reference player (docs/balance.md): `autoplay S` plays S seconds of the running game through
// touches, `autoplay-model S` the quick model of the economy over the same designer data. Both print a line
// for each thing bought, then the pacing table, and answer the rows that do not hold (empty when all do).

std::string Autoplay(GameDriver& game, double seconds, std::FILE* chart);
std::string AutoplayModel(const GameBalances& balances, double seconds, std::FILE* chart);
