#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/state/game_state_model.h"

/// A save that cannot be read at all: cut short, garbled, of the wrong types or nested without end.
class UnreadableSave : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The text form of the save file: one JSON object whose entries are states under their keys. A state's fields
/// are written under their own names, `BigAmount` as {"coefficient", "magnitude"}, enumerations as numbers,
/// dictionaries as arrays of {"key", "value"} and typed keys as {"type", "value"}. Doubles round-trip exactly.
class GameStateJson {
public:
    struct Loaded {
        GameStateModel state;
        /// The key the state was found under; differs from the one asked for when the data folder moved.
        std::string key;
        /// What was repaired while reading (absent fields, unknown ids), one line each, for a warning.
        std::vector<std::string> repairs;
    };

    /// The state alone, on one line, as the developers' tools print it.
    static std::string ToLine(const GameStateModel& state);
    /// The file text with `state` as its only entry, under `key`, on one line.
    static std::string Write(const GameStateModel& state, std::string_view key);
    /// The state under `key`, or else under another key that ends in `keySuffix`; none when the file holds
    /// neither. Throws `UnreadableSave`.
    static std::optional<Loaded> Read(std::string_view text, std::string_view key, std::string_view keySuffix);
};
