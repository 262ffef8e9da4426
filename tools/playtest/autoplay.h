#pragma once

#include <cstdio>
#include <string>

class GameDriver;
class GameBalances;
enum class PlayerKind;

// `playtest`'s reference player (docs/balance.md): `autoplay S` plays S seconds of the running game through
// touches, `autoplay-model S` the quick model of the economy over the same designer data. Both print a line
// for each thing bought, then the pacing table, and answer the rows that do not hold (empty when all do).
// `player` plays as one of the careless players instead of the reference player.

std::string Autoplay(GameDriver& game, double seconds, std::FILE* chart, PlayerKind player);
std::string AutoplayModel(const GameBalances& balances, double seconds, std::FILE* chart, PlayerKind player);
/// `autoplay-check C1,C2 L1 T1,T2`: in a new game, sets the Engine Shop's chain to these levels with managers
/// straight in the saved state (a measuring instrument, not a player), measures what the running factory
/// earns and compares the quick model's estimate; fails when they differ by more than a third.
std::string AutoplayCheck(GameDriver& game, const std::string& levels);
