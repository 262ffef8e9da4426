/*
 * Converts the game state to JSON and back by walking the field lists the record types provide, so
 * one list serves both directions. Writing recurses through `ToJson`, picking the form from the
 * C++ type. Reading first parses with a depth limit, finds the state's entry by key or suffix,
 * then fills it field by field through `Reader`. Damage has two grades: a wrong shape throws
 * `UnreadableSave` and rejects the whole text, while an unknown name costs only the nearest entry
 * or root field and is noted as a repair.
 */
#include "data/state/game_state_json.h"

#include <cmath>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>

#include <type_traits>
#include "data/state/container_traits.h"

#include "core/named_enum.h"

namespace {

using Json = nlohmann::json;

// Deeper than any real save; guards against input built to exhaust the stack.
constexpr int MaxDepth = 24;

// A type is a record when its static `Fields` accepts an object and a visitor taking a name and a
// field. Both directions depend on it.
template <class T>
concept Record = requires(T& t) {
    T::Fields(t, [](const char*, auto&) {});
};

// The name a typed key carries in the save.
template <class T>
constexpr const char* KeyTypeName() {
    // These names are part of the save format: `ToJson` writes them and `ReadAlternative` compares
    // with them. Renaming one makes older entries unknown, and a new kind of key needs its own
    // line.
    if constexpr (std::is_same_v<T, ConveyorId>) return "ConveyorId";
    if constexpr (std::is_same_v<T, LoaderId>) return "LoaderId";
    if constexpr (std::is_same_v<T, TruckId>) return "TruckId";
    if constexpr (std::is_same_v<T, RoomId>) return "RoomId";
    if constexpr (std::is_same_v<T, GoodType>) return "GoodType";
}

// ---- writing ----

template <class T>
Json ToJson(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        // Enumerations are saved as numbers, so renaming a member does not affect old saves.
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return value;  // a bool stays a JSON boolean
    } else if constexpr (std::is_same_v<T, BigAmount>) {
        // Saved in two parts, so an amount beyond the range of a double keeps its value.
        return Json{{"coefficient", value.Coefficient()}, {"magnitude", value.Magnitude()}};
    } else if constexpr (IsOptional<T>::value) {
        return value ? ToJson(*value) : Json(nullptr);
    } else if constexpr (IsVector<T>::value) {
        auto array = Json::array();
        for (const auto& item : value) array.push_back(ToJson(item));
        return array;
    } else if constexpr (IsMap<T>::value) {
        auto array = Json::array();
        // JSON object names must be strings, while these keys can be numbers or typed ids, so a
        // map becomes a list of pairs such as `{"key": 3, "value": ...}`.
        for (const auto& [key, item] : value) array.push_back(Json{{"key", ToJson(key)}, {"value", ToJson(item)}});
        return array;
    } else if constexpr (IsVariant<T>::value) {
        // The type name is stored beside the id so that reading can choose the same alternative
        // again.
        return std::visit(
            [](const auto& id) {
                return Json{{"type", KeyTypeName<std::decay_t<decltype(id)>>()}, {"value", ToJson(id)}};
            },
            value);
    } else {
        // A field of an unsupported type stops the build here instead of being saved wrongly.
        static_assert(Record<T>);
        auto object = Json::object();
        T::Fields(value, [&](const char* name, const auto& field) { object[name] = ToJson(field); });
        return object;
    }
}

// ---- reading ----

// A value that is well formed but names something the game does not know (an enumeration value that is no
// member). The nearest list or dictionary drops the entry; a field of the root takes its default.
struct UnknownValue {
    std::string what;
};

// Walks the JSON and the C++ value together. `path` names the current place for messages, such as
// `trucks[2].value`, and `repairs` belongs to the caller.
struct Reader {
    std::vector<std::string>& repairs;
    std::string path;

    // Not caught by `Entry` or by the root loop, so one value of the wrong shape makes the whole
    // text unreadable.
    [[noreturn]] void Fail(std::string_view expected) const {
        throw UnreadableSave(fmt::format("{}: expected {}", path.empty() ? "save" : path, expected));
    }

    template <class T>
    T Integer(const Json& json) const {
        // Also refuses a number written with a fraction, such as 3.0.
        if (!json.is_number_integer()) Fail("a whole number");
        if (json.is_number_unsigned()) {
            auto value = json.get<std::uint64_t>();
            // Compared before the cast, which would wrap: 3000000000 read as a 32-bit signed
            // number would become -1294967296.
            if (value > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) Fail("a smaller number");
            return static_cast<T>(value);
        }
        auto value = json.get<std::int64_t>();
        if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) Fail("a smaller number");
        return static_cast<T>(value);
    }

    double Double(const Json& json) const {
        if (!json.is_number()) Fail("a number");
        return json.get<double>();
    }

    template <class T>
    void Read(const Json& json, T& out) {
        // `bool` is also an integral type, so it must be tested before the integer branch;
        // otherwise true and false would be refused as numbers.
        if constexpr (std::is_same_v<T, bool>) {
            if (!json.is_boolean()) Fail("true or false");
            out = json.get<bool>();
        } else if constexpr (std::is_enum_v<T>) {
            auto value = static_cast<T>(Integer<std::underlying_type_t<T>>(json));
            // The number fits the type but names no member. This throws the milder error, so only
            // the surrounding entry or root field is lost.
            if (!IsMember(value)) throw UnknownValue{fmt::format("{}: unknown value {}", path, json.dump())};
            out = value;
        } else if constexpr (std::is_integral_v<T>) {
            out = Integer<T>(json);
        } else if constexpr (std::is_floating_point_v<T>) {
            out = static_cast<T>(Double(json));
        } else if constexpr (std::is_same_v<T, BigAmount>) {
            if (!json.is_object()) Fail("an amount");
            double coefficient = 0;
            std::int32_t magnitude = 0;
            // Both parts are required: an amount missing one would be a different amount, so it
            // fails instead of being repaired.
            Field(json, "coefficient", coefficient, false);
            Field(json, "magnitude", magnitude, false);
            out = BigAmount(coefficient, magnitude);
        } else if constexpr (IsOptional<T>::value) {
            if (json.is_null()) {
                out.reset();
            } else {
                // The optional needs a value before `Read` can fill it in place.
                out.emplace();
                Read(json, *out);
            }
        } else if constexpr (IsVector<T>::value) {
            if (!json.is_array()) Fail("a list");
            out.clear();
            for (std::size_t i = 0; i < json.size(); ++i) {
                typename T::value_type item{};
                // An item is added only after it was read in full. In an event list `[1, 99, 2]`,
                // 99 is unknown: the result holds 1 and 2, and the repair names index 1, its place
                // in the save.
                if (Entry(fmt::format("{}[{}]", path, i), [&] { Read(json[i], item); })) out.push_back(std::move(item));
            }
        } else if constexpr (IsMap<T>::value) {
            if (!json.is_array()) Fail("a list of key and value");
            out.clear();
            for (std::size_t i = 0; i < json.size(); ++i) {
                const auto& entry = json[i];
                typename T::key_type key{};
                typename T::mapped_type item{};
                bool read = Entry(fmt::format("{}[{}]", path, i), [&] {
                    if (!entry.is_object() || !entry.contains("key") || !entry.contains("value")) Fail("key and value");
                    Read(entry["key"], key);
                    if constexpr (!IsOptional<typename T::mapped_type>::value) {
                        // Null for a type that cannot be empty drops this pair alone. A map of
                        // optionals skips the check and keeps null as an empty value.
                        if (entry["value"].is_null()) throw UnknownValue{fmt::format("{}: no value", path)};
                    }
                    Read(entry["value"], item);
                });
                // When a key appears twice, the later pair replaces the earlier one.
                if (read) out.insert_or_assign(std::move(key), std::move(item));
            }
        } else if constexpr (IsVariant<T>::value) {
            if (!json.is_object() || !json.contains("type") || !json["type"].is_string()) Fail("a typed key");
            auto type = json["type"].get<std::string>();
            if (!ReadAlternative(json, type, out)) {
                throw UnknownValue{fmt::format("{}: unknown key type {}", path, type)};
            }
        } else {
            static_assert(Record<T>);
            if (!json.is_object()) Fail("a record");
            // Visits the fields the game knows, so extra names in the save are ignored and missing
            // ones are repaired.
            T::Fields(out, [&](const char* name, auto& field) { Field(json, name, field, true); });
        }
    }

    // Reads the value of a typed key into the alternative whose name is `type`, trying them in order; false
    // when none has that name.
    template <class Variant, std::size_t I = 0>
    bool ReadAlternative(const Json& json, const std::string& type, Variant& out) {
        // Ends the recursion once every alternative's name has been compared.
        if constexpr (I == std::variant_size_v<Variant>) {
            return false;
        } else {
            using Alternative = std::variant_alternative_t<I, Variant>;
            if (type != KeyTypeName<Alternative>()) return ReadAlternative<Variant, I + 1>(json, type, out);
            Alternative id{};
            Field(json, "value", id, false);
            // Assigned only after the id was read, so a failure leaves `out` unchanged.
            out = id;
            return true;
        }
    }

    // Reads one field of an object. An absent or null field keeps its default; that is a repair unless the
    // field is optional, where null is its normal "none".
    template <class T>
    void Field(const Json& object, const char* name, T& out, bool repairable) {
        auto outer = path;
        // The longer path is put back at the end only on success. When something throws, `Entry`
        // restores the path it saved, and the root loop clears it.
        path = path.empty() ? name : fmt::format("{}.{}", path, name);
        auto it = object.find(name);
        if (it == object.end() || it->is_null()) {
            if (!repairable) Fail("a value");
            if constexpr (!IsOptional<T>::value) repairs.push_back(fmt::format("{} was absent", path));
            // `T{}` is the default of the field's type, such as zero or an empty list, not a value
            // its record gives it.
            out = T{};
        } else {
            Read(*it, out);
        }
        path = outer;
    }

    // Reads one entry of a list or dictionary; an entry that names something unknown is dropped.
    template <class F>
    bool Entry(std::string entryPath, F&& read) {
        // The whole entry is the unit of loss: an unknown value deep inside a record drops that
        // record from the list, unless a closer list catches it first.
        auto outer = std::exchange(path, std::move(entryPath));
        bool kept = true;
        try {
            read();
        } catch (const UnknownValue& unknown) {
            repairs.push_back(unknown.what + ", entry dropped");
            kept = false;
        }
        path = outer;
        return kept;
    }
};

Json Parse(std::string_view text) {
    // The callback sees every value with its depth: refusing deep input here keeps parsing and reading flat.
    auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > MaxDepth) throw UnreadableSave("the save is nested too deeply");
        return true;
    };
    try {
        return Json::parse(text.begin(), text.end(), limitDepth);
    } catch (const Json::exception& error) {
        // Callers then handle one exception type for every kind of unreadable text.
        throw UnreadableSave(error.what());
    }
}

}  // namespace

// Gives the bare state, without the key that `Write` puts around it.
std::string GameStateJson::ToLine(const GameStateModel& state) {
    return ToJson(state).dump();
}

std::string GameStateJson::Write(const GameStateModel& state, std::string_view key) {
    Json file = Json::object();
    // The file is an object with one entry, which lets `Read` recognise the state by its key.
    file[std::string(key)] = ToJson(state);
    return file.dump();
}

std::optional<GameStateJson::Loaded> GameStateJson::Read(std::string_view text, std::string_view key,
                                                         std::string_view keySuffix) {
    auto file = Parse(text);
    if (!file.is_object()) throw UnreadableSave("the save is not a set of entries");
    // The exact key wins. The suffix is tried only when it is missing, and the first match in the
    // object's key order is taken.
    auto entry = file.find(std::string(key));
    if (entry == file.end()) {
        for (auto it = file.begin(); it != file.end(); ++it) {
            if (it.key().ends_with(keySuffix)) {
                entry = it;
                break;
            }
        }
        // Valid JSON without a matching entry is not an error; the caller learns that there is no
        // state here.
        if (entry == file.end()) return std::nullopt;
    }
    // Keeps the key as found, so the caller can tell when it differs from the one asked for.
    Loaded loaded{.key = entry.key()};
    if (!entry->is_object()) throw UnreadableSave(fmt::format("{}: expected a record", entry.key()));
    Reader reader{loaded.repairs, ""};
    GameStateModel::Fields(loaded.state, [&](const char* name, auto& field) {
        // The `try` surrounds a single root field, so an unknown value outside any list resets
        // that field and the remaining ones are still read.
        try {
            reader.Field(*entry, name, field, true);
        } catch (const UnknownValue& unknown) {
            loaded.repairs.push_back(unknown.what + ", reset");
            field = std::decay_t<decltype(field)>{};
            // The throw skipped the restoring line in `Field`. Without this, messages about later
            // fields would begin with the failed field's path.
            reader.path.clear();
        }
    });
    return loaded;
}
