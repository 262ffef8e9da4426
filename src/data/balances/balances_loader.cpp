/*
 * Turns a folder of JSON files into one GameBalances and stops with a BalancesError at the first
 * mistake. Load parses each file and passes it to a Reader, which picks a conversion by the C++
 * type and, for most records, gets the field names from that type's Describe; it also tracks the
 * path to the current value for its messages. Once everything is read, Check tests rules that a
 * single field cannot show, such as curves that stay finite and work that stays long enough under
 * event effects. A new field needs a line in its Describe, or files that hold it are refused.
 */
#include "data/balances/balances_loader.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include <set>
#include <sstream>
#include "data/state/container_traits.h"

#include <fmt/format.h>

namespace {

using Json = nlohmann::json;

// ---- the fields of each record, as the designers write them ----

template <class V>
void Describe(V& v, LevelRange& r) {
    // Each Describe only names fields; the visitor v decides what to do with them, and in
    // Reader::Object it looks the name up in the JSON and reads the value. The text must match the
    // file's key letter for letter, while the member may be called something else.
    v("startLevel", r.startLevel);
    v("endLevel", r.endLevel);
}
template <class V>
void Describe(V& v, ConveyorLevelCoefficients& r) {
    // Rows of level coefficients must be written in rising Level; CheckRising refuses a row lower
    // than the one before it, while two rows of the same Level pass.
    v("Level", r.Level);
    v("UpgradeCoefficient", r.UpgradeCoefficient);
    v("ProductPriceFixedCoefficient", r.ProductPriceFixedCoefficient);
    v("ProductPriceMultiplyCoefficient", r.ProductPriceMultiplyCoefficient);
    v("AdditionalEnergyForLevel", r.AdditionalEnergyForLevel);
}
template <class V>
void Describe(V& v, CapacityLevelCoefficients& r) {
    v("Level", r.Level);
    v("UpgradeCoefficient", r.UpgradeCoefficient);
    v("CapacityFixedCoefficient", r.CapacityFixedCoefficient);
    v("CapacityMultiplyCoefficient", r.CapacityMultiplyCoefficient);
    v("AdditionalEnergyForLevel", r.AdditionalEnergyForLevel);
}
template <class V>
void Describe(V& v, RoomLevelCoefficients& r) {
    v("Level", r.Level);
    v("UpgradeCoefficient", r.UpgradeCoefficient);
    v("AdditionalEnergyForLevel", r.AdditionalEnergyForLevel);
}
template <class V>
void Describe(V& v, EnergyLevelCoefficients& r) {
    v("Level", r.Level);
    v("EnergyFixedCoefficient", r.EnergyFixedCoefficient);
    v("EnergyMultiplyCoefficient", r.EnergyMultiplyCoefficient);
}
template <class V>
void Describe(V& v, MarketingLevelCoefficients& r) {
    v("Level", r.Level);
    v("IncomeFixedCoefficient", r.IncomeFixedCoefficient);
    v("IncomeMultiplyCoefficient", r.IncomeMultiplyCoefficient);
    v("LegendaryFixedCoefficient", r.LegendaryFixedCoefficient);
    v("LegendaryMultiplyCoefficient", r.LegendaryMultiplyCoefficient);
    v("EpicFixedCoefficient", r.EpicFixedCoefficient);
    v("EpicMultiplyCoefficient", r.EpicMultiplyCoefficient);
}
template <class V>
void Describe(V& v, ConveyorBalanceSo& r) {
    v("Id", r.Id);
    v("PurchasePrice", r.PurchasePrice);
    v("ManagerPriceDollars", r.ManagerPriceDollars);
    v("PurchaseEnergy", r.PurchaseEnergy);
    v("baseUpgradePrice", r.baseUpgradePrice);
    v("baseItemPrice", r.baseItemPrice);
    v("baseProductionSpeed", r.baseProductionSpeed);
    v("baseEnergy", r.baseEnergy);
    v("productionSpeedCoefficient", r.productionSpeedCoefficient);
    v("levelsCoefficients", r.levelsCoefficients);
}
template <class V>
void Describe(V& v, LoaderBalanceSo& r) {
    v("Id", r.Id);
    v("PurchasePrice", r.PurchasePrice);
    v("PurchaseEnergy", r.PurchaseEnergy);
    v("ManagerPriceDollars", r.ManagerPriceDollars);
    v("baseCollectSpeed", r.baseCollectSpeed);
    v("collectSpeedCoefficient", r.collectSpeedCoefficient);
    v("baseCapacity", r.baseCapacity);
    v("baseUpgradePrice", r.baseUpgradePrice);
    v("baseEnergy", r.baseEnergy);
    v("levelsCoefficients", r.levelsCoefficients);
}
template <class V>
void Describe(V& v, TruckBalanceSo& r) {
    v("Id", r.Id);
    v("PurchasePrice", r.PurchasePrice);
    v("ManagerPriceDollars", r.ManagerPriceDollars);
    v("ManagerPriceGold", r.ManagerPriceGold);
    v("PurchaseEnergy", r.PurchaseEnergy);
    v("baseUpgradePrice", r.baseUpgradePrice);
    v("baseCapacity", r.baseCapacity);
    v("baseLoadingSpeed", r.baseLoadingSpeed);
    v("baseEnergy", r.baseEnergy);
    v("loadingSpeedCoefficient", r.loadingSpeedCoefficient);
    v("levelsCoefficients", r.levelsCoefficients);
}
template <class V>
void Describe(V& v, RoomBalance& r) {
    v("Id", r.Id);
    v("IsPurchasable", r.IsPurchasable);
    v("price", r.price);
    v("energy", r.energy);
    v("baseEnergy", r.baseEnergy);
    v("baseUpgradePrice", r.baseUpgradePrice);
    v("levelsCoefficients", r.levelsCoefficients);
}
template <class V>
void Describe(V& v, EnergyBalances& r) {
    v("baseEnergy", r.baseEnergy);
    v("level1Energy", r.level1Energy);
    v("levelsCoefficients", r.levelsCoefficients);
}
template <class V>
void Describe(V& v, MarketingBalances& r) {
    v("baseIncomeMultiplier", r.baseIncomeMultiplier);
    v("baseEpicChange", r.baseEpicChange);
    v("baseLegendaryChange", r.baseLegendaryChange);
    v("levelsCoefficients", r.levelsCoefficients);
}
template <class V>
void Describe(V& v, ContractBalance& r) {
    v("Id", r.Id);
    v("Rarity", r.Rarity);
    v("Grade", r.Grade);
    v("MainColor", r.MainColor);
    v("SecondaryColor", r.SecondaryColor);
    v("Title", r.Title);
    v("Description", r.Description);
    v("Icon", r.Icon);
    v("PercentsMultiplier", r.PercentsMultiplier);
    v("MinutesDuration", r.MinutesDuration);
}
template <class V, class Id>
void Describe(V& v, KindSelector<Id>& r) {
    v("Any", r.Any);
    v("ids", r.ids);
}
// A record without fields: the empty body leaves the set of known names empty, so Object refuses
// any key in it.
template <class V>
void Describe(V& v, NullSelector&) {}
template <class V>
void Describe(V& v, ContractSelector& r) {
    v("Any", r.Any);
    v("Contract", r.Contract);
    v("ContractRarity", r.contractRarity);
}
template <class V>
void Describe(V& v, AnyGameObjectsSelector& r) {
    v("Any", r.Any);
    v("filter", r.filter);
    v("Rooms", r.Rooms);
    v("Conveyors", r.Conveyors);
    v("Loaders", r.Loaders);
    v("Trucks", r.Trucks);
}
template <class V, TaskAction Kind, class First, class Second>
void Describe(V& v, RootTaskBehaviour<Kind, First, Second>& r) {
    v("taskProgressLogic", r.taskProgressLogic);
    v("amountCount", r.amountCount);
    // A kind of task that lacks a choice has NullSelector in its place, and then the field is not
    // even named, so a file that writes firstParameter for such a task fails with "no such field".
    if constexpr (!std::is_same_v<First, NullSelector>) v("firstParameter", r.firstParameter);
    if constexpr (!std::is_same_v<Second, NullSelector>) v("secondParameter", r.secondParameter);
}
template <class V>
void Describe(V& v, TasksGroup& r) {
    v("tasks", r.tasks);
}
template <class V>
void Describe(V& v, PlayerLevelBalances& r) {
    v("RequiredExperienceLevelMultiplier", r.RequiredExperienceLevelMultiplier);
    v("InstantCashMultiplier", r.InstantCashMultiplier);
    v("GoldBard", r.GoldBard);
    v("UnlocksLevel", r.UnlocksLevel);
    v("GameLevelToUnlock", r.GameLevelToUnlock);
    v("ObjectsToUnlock", r.ObjectsToUnlock);
    v("ObjectsLevel", r.ObjectsLevel);
}
template <class V>
void Describe(V& v, ReputationBonuses& r) {
    v("IncomeMultiplier", r.IncomeMultiplier);
    v("EpicContractChance", r.EpicContractChance);
    v("LegendaryContractChance", r.LegendaryContractChance);
}
template <class V>
void Describe(V& v, MilestoneObject& r) {
    v("RelatedObject", r.RelatedObject);
    v("Milestone", r.Milestone);
}
template <class V>
void Describe(V& v, EventChoiceData& r) {
    v("Title2", r.Title2);
    v("Description2", r.Description2);
    v("EventEffectsTemplate", r.eventEffectsTemplate);
    v("Coefficient", r.Coefficient);
    v("MinutesTime", r.MinutesTime);
}
template <class V>
void Describe(V& v, EventAnswerVariant& r) {
    v("ResultDescription1", r.ResultDescription1);
    v("Effects", r.Effects);
}
template <class V>
void Describe(V& v, SingleEventData& r) {
    v("Id", r.Id);
    v("Title", r.Title);
    v("ResultTitle", r.ResultTitle);
    v("Description", r.Description);
    v("HowItWorkDescription", r.HowItWorkDescription);
    v("JobType", r.jobType);
    v("PositiveActionText", r.PositiveActionText);
    v("NegativeActionText", r.NegativeActionText);
    v("RequestedPaymentMultiplier", r.RequestedPaymentMultiplier);
    v("NegativeVariants", r.NegativeVariants);
    v("PositiveVariants", r.PositiveVariants);
    // The Post lists pair with the main ones by index: each is either empty or as long as its main
    // list, which Check enforces.
    v("PostNegativeVariants", r.PostNegativeVariants);
    v("PostPositiveVariants", r.PostPositiveVariants);
}
template <class V>
void Describe(V& v, PointerInfo& r) {
    v("UiTargetId", r.uiTargetId);
    v("DataSelector", r.DataSelector);
}
template <class V>
void Describe(V& v, TutorialStepSo& r) {
    v("CanvasDrawOrder", r.CanvasDrawOrder);
    v("PointerCanvasDrawOrder", r.PointerCanvasDrawOrder);
    v("BossSpriteId", r.BossSpriteId);
    v("BossPosition", r.BossPosition);
    v("Message", r.Message);
    v("StepFinishLogic", r.stepFinishLogic);
    v("TimeInSeconds", r.TimeInSeconds);
    v("TutorialAction", r.tutorialAction);
    v("PointersInfo", r.PointersInfo);
    v("FocusSelector", r.FocusSelector);
    v("OpenRoomPopup", r.OpenRoomPopup);
    v("OpenSpecificPopup", r.OpenSpecificPopup);
    v("PopupToShow", r.PopupToShow);
    v("InteractAllowedSelector", r.InteractAllowedSelector);
    v("Checkpoint", r.Checkpoint);
    v("CloseNonRootScreens", r.CloseNonRootScreens);
    v("AnalyticsKey", r.AnalyticsKey);
}
template <class V>
void Describe(V& v, TutorialScenarioData& r) {
    v("Id", r.Id);
    v("StepsSo", r.StepsSo);
    v("StartKey", r.StartKey);
    v("CanSkip", r.CanSkip);
}
// Filled from game.json. Milestones, player levels, reputation, events, tutorials and locations
// are also parts of GameBalances but come from their own files, so naming them in game.json is
// refused as an unknown field.
template <class V>
void Describe(V& v, GameBalances& r) {
    v("StartGold", r.StartGold);
    v("StartDollars", r.StartDollars);
    v("PriceForLevel", r.PriceForLevel);
    v("MaxOfflineMinutes", r.MaxOfflineMinutes);
    v("MinOfflineMinutes", r.MinOfflineMinutes);
    v("PopupShowDelayMinutes", r.PopupShowDelayMinutes);
    v("OfflineIncomeReduction", r.OfflineIncomeReduction);
    v("IdleIncomeReduction", r.IdleIncomeReduction);
    v("BaseGoldBarCost", r.BaseGoldBarCost);
    v("HalfEmptyTrackTime", r.HalfEmptyTrackTime);
    v("HalfFullTrackTime", r.HalfFullTrackTime);
    v("SpeedUpRatingModifier", r.SpeedUpRatingModifier);
    v("InstantCashToGoldDependency", r.InstantCashToGoldDependency);
    v("InstantCashRatingBonus", r.InstantCashRatingBonus);
    v("ShopFreeCashToGoldDependency", r.ShopFreeCashToGoldDependency);
    v("ShopFreeCashRatingBonus", r.ShopFreeCashRatingBonus);
    v("ShopFreeGoldByReputation", r.ShopFreeGoldByReputation);
    v("EventRatingBonus", r.EventRatingBonus);
    v("TrackingTimeAmount", r.TrackingTimeAmount);
    // The key leads straight to the inner list, so designers write a plain array without a record
    // around it.
    v("AutoUpgradeList", r.autoUpgradeList.milestones);
}
// Filled from a location's objects.json. GameLevel, contracts, tasks and experience are not named,
// because Load sets the first from the folder it reads and the others from files of their own.
template <class V>
void Describe(V& v, LevelDependBalances& r) {
    v("Icon", r.Icon);
    v("BigIcon", r.BigIcon);
    v("conveyors", r.conveyorsBalances.conveyorsBalances);
    v("loaders", r.loadersBalances.loaderBalances);
    v("trucks", r.trucksBalances.truckBalance);
    v("rooms", r.roomsBalances.roomsBalances);
    v("energy", r.energyBalances);
    v("marketing", r.marketingBalances);
}

// ---- reading ----

class Reader {
public:
    explicit Reader(std::string file) : _file(std::move(file)) {}

    [[noreturn]] void Fail(std::string_view reason) const {
        // The top value has an empty path and shows as "(top)"; a deeper one reads like
        // "[2].Title: expected a text" after the file's name.
        throw BalancesError(fmt::format("{}: {}: {}", _file, _path.empty() ? "(top)" : _path, reason));
    }

    // Converts one value by the type of its target, so a new field type needs a branch here or a
    // Describe overload. The order of the branches counts: the special types must come before the
    // last one, which takes whatever is left for a record. JSON null fits no branch and is refused
    // for every type.
    template <class T>
    void Read(const Json& json, T& out) {
        // To the language bool is an integral type, so it must be caught before the whole numbers;
        // 0 and 1 are not accepted for it.
        if constexpr (std::is_same_v<T, bool>) {
            if (!json.is_boolean()) Fail("expected true or false");
            out = json.get<bool>();
        } else if constexpr (std::is_enum_v<T>) {
            if (!json.is_string()) Fail("expected a name");
            // Files hold the member's name and not its number, so a renamed member needs its files
            // changed too.
            auto value = Parse<T>(json.get<std::string>());
            if (!value) Fail(fmt::format("\"{}\" is not a member", json.get<std::string>()));
            out = *value;
        } else if constexpr (std::is_integral_v<T>) {
            // 3.0 is refused as well, since the JSON library keeps it as a floating number; the
            // floating branch below takes both 3 and 3.0.
            if (!json.is_number_integer()) Fail("expected a whole number");
            out = json.get<T>();
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!json.is_number()) Fail("expected a number");
            out = json.get<T>();
        } else if constexpr (std::is_same_v<T, BigAmount>) {
            if (!json.is_number()) Fail("expected an amount");
            // Amounts pass through a double, so they carry about 15 exact decimal digits however
            // large they are.
            out = BigAmount(json.get<double>());
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!json.is_string()) Fail("expected a text");
            out = json.get<std::string>();
        } else if constexpr (std::is_same_v<T, glm::vec4>) {
            if (!json.is_array() || json.size() != 4) Fail("expected a colour of four numbers");
            for (int i = 0; i < 4; ++i)
                At(fmt::format("[{}]", i), [&] { Read(json[static_cast<std::size_t>(i)], out[i]); });
        } else if constexpr (IsOptional<T>::value) {
            // Object calls Read only for fields that are present, so leaving a field out is the
            // way to keep the optional as it was; null would be read as the inner type and
            // refused.
            out.emplace();
            Read(json, *out);
        } else if constexpr (IsVector<T>::value) {
            if (!json.is_array()) Fail("expected a list");
            // The list replaces any default entries instead of adding to them, and each element
            // starts from its own defaults, so a record in a list may leave fields out.
            out.assign(json.size(), typename T::value_type{});
            for (std::size_t i = 0; i < json.size(); ++i) At(fmt::format("[{}]", i), [&] { Read(json[i], out[i]); });
        } else if constexpr (IsValueByKey<T>::value) {
            // A keyed table is a list of records with "key" and "value" and not a JSON object used
            // as a map, so a key can itself be a record, such as a range of levels.
            Object(json, [&](auto& field) {
                field("key", out.key);
                field("value", out.value);
            });
        } else if constexpr (std::is_same_v<T, TaskBalance>) {
            ReadTask(json, out);
        } else {
            Object(json, [&](auto& field) { Describe(field, out); });
        }
    }

    /// Reads an object through its fields; a field the record does not have is a mistake. Absent fields keep
    /// their defaults.
    template <class Fields>
    void Object(const Json& json, Fields fields) {
        if (!json.is_object()) Fail("expected a record");
        std::set<std::string> known;
        auto field = [&](const char* name, auto& value) {
            known.insert(name);
            auto it = json.find(name);
            // Values are looked up by name, so they are read in the order of Describe and not of
            // the file; ReadTask relies on that to get taskAction before behaviour.
            if (it != json.end()) At(name, [&] { Read(*it, value); });
        };
        fields(field);
        // This must run after fields(field), when the set of names is full. A misspelt "Titel" in
        // the first event stops with "[0].Titel: no such field" instead of silently leaving the
        // title at its default.
        for (auto it = json.begin(); it != json.end(); ++it) {
            if (!known.contains(it.key())) At(it.key(), [&] { Fail("no such field"); });
        }
    }

    template <class F>
    void At(std::string_view part, F&& read) {
        auto outer = _path;
        // Indices attach directly and names with a dot, so "conveyors", "[0]" and "Id" build up to
        // "conveyors[0].Id".
        _path = _path.empty() || part.starts_with('[') ? _path + std::string(part) : _path + "." + std::string(part);
        read();
        // Back to the parent's path for the next sibling. When read throws, this step is skipped,
        // but the message has already been built with the full path.
        _path = outer;
    }

    std::string_view Path() const { return _path; }

private:
    // A task names its kind, then holds the one behaviour of that kind under "behaviour".
    void ReadTask(const Json& json, TaskBalance& out) {
        // This default only gives the field something to read into; a task without taskAction
        // fails below, so it never passes as an Upgrade task.
        TaskAction kind = TaskAction::Upgrade;
        Object(json, [&](auto& field) {
            field("taskAction", kind);
            if (!json.contains("taskAction")) Fail("a task needs its taskAction");
            // Turns the run-time kind into a variant alternative: the fold tries each index and
            // emplaces the one equal to the kind's value. The alternatives of AnyTaskBehaviour
            // must therefore stand in the order of TaskAction's values, counted from 0; a member
            // inserted in only one of them would have tasks read into the wrong type. It must also
            // come before the visit, which reads into the active alternative.
            [&]<std::size_t... I>(std::index_sequence<I...>) {
                ((static_cast<std::size_t>(kind) == I ? (out.behaviour.template emplace<I>(), void()) : void()), ...);
            }
            (std::make_index_sequence<std::variant_size_v<AnyTaskBehaviour>>{});
            std::visit([&](auto& behaviour) { field("behaviour", behaviour); }, out.behaviour);
            field("reward", out.reward);
            field("rewardCurrency", out.rewardCurrency);
            field("description", out.description);
            field("Preview", out.Preview);
        });
    }

    std::string _file;
    std::string _path;
};

Json ParseFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    // A missing file and one that may not be read look the same here; no file that Load asks for
    // is optional.
    if (!file) throw BalancesError(fmt::format("{}: cannot be opened", path.string()));
    std::stringstream text;
    text << file.rdbuf();
    // The library's exception does not know the file, so it is restated with the path, and a
    // syntax error reaches the caller of Load as a BalancesError like the other mistakes.
    try {
        return Json::parse(text.str());
    } catch (const Json::exception& error) {
        throw BalancesError(fmt::format("{}: not JSON: {}", path.string(), error.what()));
    }
}

template <class T>
void ReadFile(const std::filesystem::path& path, T& out) {
    Reader reader(path.string());
    reader.Read(ParseFile(path), out);
}

// ---- checks ----

[[noreturn]] void Fail(std::string_view file, std::string_view field, std::string_view reason) {
    // The checks run after reading, when there is no Reader to know the place, so the caller names
    // the file and the field itself. The file is given relative to the folder, as in
    // "level1/tasks.json".
    throw BalancesError(fmt::format("{}: {}: {}", file, field, reason));
}

std::string LevelFile(GameLevelId level, std::string_view topic) {
    // Folders are numbered one above the member's value: value 0 gives "level1/objects.json". Load
    // builds its paths here too, so the names in messages and the files that are read cannot drift
    // apart.
    return fmt::format("level{}/{}.json", ToUnderlying(level) + 1, topic);
}

template <class Rows>
void CheckRising(const Rows& rows, std::string_view file, std::string_view field) {
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // Levels 1, 10, 10, 25 pass; 1, 25, 10 fails at index 2. A list with no row or one row has
        // nothing to compare and passes.
        if (rows[i].Level < rows[i - 1].Level) Fail(file, fmt::format("{}[{}]", field, i), "rows must rise in Level");
    }
}

// No curve may leave the range of a double, or fall, up to level 501.
template <class Curve>
void CheckCurve(Curve curve, std::string_view file, std::string_view field, bool mayFall = false) {
    // Below every finite value, so level 1 can never count as a fall.
    double previous = -std::numeric_limits<double>::infinity();
    for (int level = 1; level <= 501; ++level) {
        double value = curve(level);
        // Tested before the comparison, because NaN compares false with everything and would get
        // through as not falling. Infinity is caught here too, which is where a curve that
        // multiplies level after level can end up.
        if (!std::isfinite(value)) Fail(file, field, fmt::format("leaves the range of a number at level {}", level));
        if (!mayFall && value < previous) Fail(file, field, fmt::format("falls at level {}", level));
        previous = value;
    }
}

void CheckMilestones(const MilestonesBalancesSo& milestones) {
    auto cover = [](const auto& entries, std::string_view field) {
        for (int level = 1; level <= 500; ++level) {
            // Exactly one range has to hold the level: a gap counts 0 and an overlap 2 or more,
            // and either would leave the milestone of that level missing or ambiguous.
            auto count = std::count_if(entries.begin(), entries.end(),
                                       [&](const auto& entry) { return entry.key.IsWithinRange(level); });
            if (count != 1) Fail("milestones.json", field, fmt::format("level {} lies in {} ranges", level, count));
        }
        for (const auto& entry : entries) {
            // The entry counts itself, so 1 is the normal result. With one range per value, a
            // range can also be found from its value without ambiguity.
            auto same =
                std::count_if(entries.begin(), entries.end(), [&](const auto& e) { return e.value == entry.value; });
            if (same > 1) Fail("milestones.json", field, fmt::format("{} has more than one range", entry.value));
        }
    };
    cover(milestones.visualMilestones, "visualMilestones");
    cover(milestones.dataMilestones, "dataMilestones");
}

// The duration effects that an event outcome's template carries (as the events controller applies them).
std::vector<EffectType> DurationEffectsOf(EventEffectsTemplate effect) {
    using enum EventEffectsTemplate;
    constexpr auto Conveyor = EffectType::ConveyorSpeedMultiplier;
    constexpr auto Collect = EffectType::LoaderCollectSpeedMultiplier;
    constexpr auto Load = EffectType::TruckLoadSpeedMultiplier;
    // This table repeats what the events controller does, so a template that gains or loses a
    // duration effect there has to change here as well, or the factors below miss it. Templates
    // that reach the default do not count toward any factor.
    switch (effect) {
        case Id8: return {Conveyor};
        case Id10: return {Collect};
        case Id13: return {Load};
        case Id18:
        case Id19: return {Collect, Load};
        case Id21:
        case Id22: return {Collect};
        default: return {};
    }
}

// The shortest factor that the events can put on a kind of duration at once: bonuses add up, and each event
// grants one outcome at a time, so each event counts with its strongest one.
double StrongestDurationFactor(const GameBalances& balances, EffectType type) {
    double factor = 1;
    for (const auto& event : balances.eventsData.Events) {
        // Starting from 0 leaves out coefficients above 1: they lengthen the work, and the search
        // is for the shortest.
        double strongest = 0;
        for (const auto* variants : {&event.PositiveVariants, &event.NegativeVariants, &event.PostPositiveVariants,
                                     &event.PostNegativeVariants}) {
            for (const auto& variant : *variants) {
                for (const auto& effect : variant.Effects) {
                    auto types = DurationEffectsOf(effect.eventEffectsTemplate);
                    if (std::find(types.begin(), types.end(), type) != types.end()) {
                        // A coefficient of 0.8 gives -0.2. The lowest value over the event's
                        // outcomes is kept, not their sum, since they exclude one another.
                        strongest = std::min(strongest, effect.Coefficient.ToDouble() - 1);
                    }
                }
            }
        }
        // Across events the changes add: strongest coefficients of 0.8 and 0.7 give 1 - 0.2 - 0.3
        // = 0.5, not 0.8 * 0.7 = 0.56.
        factor += strongest;
    }
    return factor;
}

// Levels of a location's first three objects that cost no energy, since a location starts without any.
constexpr int FreeFirstLevels = 10;

// Work at level 500, under every effect at once, still takes a visible moment.
constexpr double ShortestWork = 0.25;

void CheckLocation(const GameBalances& balances, const LevelDependBalances& location) {
    double conveyorFactor = StrongestDurationFactor(balances, EffectType::ConveyorSpeedMultiplier);
    double collectFactor = StrongestDurationFactor(balances, EffectType::LoaderCollectSpeedMultiplier);
    double loadFactor = StrongestDurationFactor(balances, EffectType::TruckLoadSpeedMultiplier);
    auto level = location.GameLevel;
    auto objects = LevelFile(level, "objects");
    // Each kind: the balance of every id, rows in rising order, a price, curves that neither fall nor leave
    // the range of a number, and what the kind adds of its own.
    auto eachBalance = [&](auto ids, std::string_view kind, auto find, auto checkOwn) {
        for (auto id : ids) {
            const auto* balance = [&] {
                try {
                    // When find throws, the exception does not name the file, so it is restated
                    // with the file and the kind. find must return a reference, which is why the
                    // lambdas passed in spell out const auto&; a plain auto would return a copy,
                    // with no lasting address to take.
                    return &find(id);
                } catch (const std::exception& error) {
                    Fail(objects, kind, error.what());
                }
            }();
            auto field = fmt::format("{}.{}", kind, id);
            CheckRising(balance->levelsCoefficients, objects, field);
            CheckCurve([&](int l) { return balance->GetUpgradePrice(l).ToDouble(); }, objects,
                       field + " upgrade price");
            CheckCurve([&](int l) { return balance->GetRequiredEnergy(l).ToDouble(); }, objects, field + " energy");
            checkOwn(id, *balance, field);
        }
    };
    auto production = [&](const auto& balance, const std::string& field, double work, std::string_view what) {
        if (balance.levelsCoefficients.empty()) Fail(objects, field, "needs coefficient rows");
        if (balance.PurchasePrice <= BigAmount(0)) Fail(objects, field, "needs a purchase price above zero");
        // The duration arrives here already taken at level 500 and multiplied by the strongest
        // factor. The message spells out 0.25 and 500 as text, so it must be changed along with
        // ShortestWork and the calls below.
        if (work < ShortestWork)
            Fail(objects, field, fmt::format("{} must take over 0.25 s at level 500, under any effects", what));
    };
    eachBalance(
        EnumValues<ConveyorId>(),
        "conveyors", [&](ConveyorId id) -> const auto& { return location.GetConveyorBalance(id); },
        [&](ConveyorId, const ConveyorBalanceSo& balance, const std::string& field) {
            // The value is a time in seconds in spite of its name, so smaller is faster: 0.4 s at
            // level 500 under a factor of 0.5 leaves 0.2 s and is refused, while 0.6 s leaves 0.3
            // s and passes.
            production(balance, field, balance.GetProductCreationSpeed(500) * conveyorFactor, "a product");
            CheckCurve([&](int l) { return balance.GetItemPrice(l).ToDouble(); }, objects, field + " product price");
        });
    eachBalance(
        EnumValues<LoaderId>(), "loaders", [&](LoaderId id) -> const auto& { return location.GetLoaderBalance(id); },
        [&](LoaderId, const LoaderBalanceSo& balance, const std::string& field) {
            production(balance, field, balance.GetResourcesCollectSpeed(500) * collectFactor, "a collection");
            CheckCurve([&](int l) { return balance.GetCapacity(l).ToDouble(); }, objects, field + " capacity");
        });
    eachBalance(
        EnumValues<TruckId>(), "trucks", [&](TruckId id) -> const auto& { return location.GetTruckBalance(id); },
        [&](TruckId, const TruckBalanceSo& balance, const std::string& field) {
            production(balance, field, balance.GetLoadSpeed(500) * loadFactor, "a load");
        });
    eachBalance(
        EnumValues<RoomId>(), "rooms", [&](RoomId id) -> const auto& { return location.GetRoomBalance(id); },
        [&](RoomId id, const RoomBalance& balance, const std::string& field) {
            if (id == RoomId::PowerRoom && (!balance.PurchaseEnergy().IsZero() || balance.baseEnergy != 0)) {
                Fail(objects, field, "the power room never costs energy");
            }
            // A price of zero is no mistake in a room that cannot be bought.
            if (balance.IsPurchasable && balance.price <= BigAmount(0)) {
                Fail(objects, field, "needs a purchase price above zero");
            }
        });
    // A location starts without energy: its first objects must not ask for any.
    const auto& conveyor = location.GetConveyorBalance(ConveyorId::Conveyor1);
    // No try is needed around these lookups: eachBalance has already found every id of the three
    // kinds.
    const auto& loader = location.GetLoaderBalance(LoaderId::Loader1);
    const auto& truck = location.GetTruckBalance(TruckId::Truck1);
    if (!conveyor.PurchaseEnergy.IsZero() || !loader.PurchaseEnergy.IsZero() || !truck.PurchaseEnergy.IsZero()) {
        Fail(objects, "PurchaseEnergy", "the first conveyor, loader and truck cost no energy");
    }
    // The purchase is covered just above, so the loop starts with the first upgrade, the one to
    // level 2.
    for (int level = 2; level <= FreeFirstLevels; ++level) {
        if (!conveyor.GetRequiredEnergy(level).IsZero() || !loader.GetRequiredEnergy(level).IsZero() ||
            !truck.GetRequiredEnergy(level).IsZero()) {
            Fail(objects, "baseEnergy",
                 fmt::format("the first conveyor, loader and truck cost no energy up to level {}", FreeFirstLevels));
        }
    }
    CheckRising(location.energyBalances.levelsCoefficients, objects, "energy");
    // Energy is the one curve checked here that may go down from level to level; it still has to
    // stay finite.
    CheckCurve([&](int l) { return location.GetEnergyByLevel(l).ToDouble(); }, objects, "energy", true);
    CheckRising(location.marketingBalances.levelsCoefficients, objects, "marketing");
    CheckCurve([&](int l) { return location.GetMarketingIncomeBonus(l).ToDouble(); }, objects, "marketing income");

    auto contracts = LevelFile(level, "contracts");
    for (auto id : EnumValues<ContractId>()) {
        try {
            // Looking up every id also proves that the list is complete, since a failed lookup
            // ends in the handler below.
            const auto& contract = location.GetContractDataById(id);
            if (contract.Duration() >= 24 * 3600) Fail(contracts, fmt::format("{}", id), "must last under a day");
            if (contract.Title.empty()) Fail(contracts, fmt::format("{}", id), "needs a title");
        } catch (const BalancesError&) {
            // The Fail calls above throw inside this try; passing their error on keeps its field,
            // which the general handler would replace with "contractBalances".
            throw;
        } catch (const std::exception& error) {
            Fail(contracts, "contractBalances", error.what());
        }
    }
    // With eight in the list, three signed contracts still leave five others to offer; seven would
    // leave four.
    if (location.GetContractsByRarity(ContractRarity::Rare).size() < 8) {
        Fail(contracts, "Rarity", "needs eight Rare contracts: five offers beside three signed");
    }

    auto tasks = LevelFile(level, "tasks");
    if (location.tasks.tasks.empty()) Fail(tasks, "tasks", "needs at least one group");
    for (std::size_t g = 0; g < location.tasks.tasks.size(); ++g) {
        const auto& group = location.tasks.tasks[g].tasks;
        if (group.size() != TasksGroup::TaskCount) Fail(tasks, fmt::format("[{}]", g), "a group has three tasks");
        for (std::size_t t = 0; t < group.size(); ++t) {
            const auto& task = group[t];
            auto field = fmt::format("[{}].tasks[{}]", g, t);
            if (task.description.empty()) Fail(tasks, field, "needs a description");
            if (task.reward <= BigAmount(0)) Fail(tasks, field, "needs a reward");
            const auto& behaviour = task.GetBehaviour();
            // ReachMilestone is the only action that may do without an amount; the others are
            // refused at zero or below.
            if (behaviour.amountCount <= BigAmount(0) && task.GetTaskAction() != TaskAction::ReachMilestone) {
                Fail(tasks, field, "needs an amount");
            }
            // get_if gives null for tasks of other kinds, which skips the rule. An absent
            // firstParameter is tested by its default value, since Object leaves it untouched.
            if (const auto* use = std::get_if<UseTaskBehaviour>(&task.behaviour);
                use && use->firstParameter != GoodType::InstantCash && use->firstParameter != GoodType::IncomeBoost &&
                use->firstParameter != GoodType::RenewContract) {
                Fail(tasks, field, "shop goods are never counted");
            }
            // Either choice alone is fine: a background task may name trucks or rarities, and one
            // with another progress logic may name both.
            if (const auto* sign = std::get_if<SignContractTaskBehaviour>(&task.behaviour);
                sign && sign->taskProgressLogic == TaskProgressLogic::Background &&
                !sign->firstParameter.GetObjects(false).empty() && !sign->secondParameter.GetObjects(false).empty()) {
                Fail(tasks, field, "a background contract task names trucks or rarities, not both");
            }
            bool countsByAppearance = behaviour.taskProgressLogic == TaskProgressLogic::Appearance;
            if ((task.GetTaskAction() == TaskAction::Earn || task.GetTaskAction() == TaskAction::Spend) &&
                !countsByAppearance) {
                Fail(tasks, field, "earn and spend tasks count by appearance");
            }
        }
    }
}

}  // namespace

void BalancesLoader::Check(const GameBalances& balances) {
    for (auto level : EnumValues<GameLevelId>()) {
        try {
            // Called for its exception only: once this passes, the same lookup for CheckLocation
            // succeeds too.
            balances.GetLevelBalances(level);
        } catch (const std::exception& error) {
            Fail(LevelFile(level, "objects"), "GameLevel", error.what());
        }
        CheckLocation(balances, balances.GetLevelBalances(level));
    }
    CheckMilestones(balances.milestonesBalances);
    for (int reputation = 1; reputation <= 5; ++reputation) {
        try {
            balances.reputationBonusesBalances.GetReputationBonuses(reputation);
        } catch (const std::exception&) {
            Fail("reputation.json", "reputationBonuses", fmt::format("needs a row for level {}", reputation));
        }
    }
    const auto& rows = balances.levelRewards.levelsBalances;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Index and key are tied, so duplicates, gaps and a wrong order all fail here: keys 1, 2,
        // 4 stop at index 2, where 3 is due.
        if (rows[i].key != static_cast<int>(i) + 1) {
            Fail("player_levels.json", fmt::format("[{}]", i), "player levels run from 1 without gaps");
        }
    }
    int lastLevelUnlock = 0;
    for (auto level : EnumValues<GameLevelId>()) {
        int unlock = 0;
        try {
            unlock = balances.GetRequiredPlayerLevelForLevel(level);
        } catch (const std::exception& error) {
            Fail("player_levels.json", fmt::format("GameLevelToUnlock {}", level), error.what());
        }
        if (std::none_of(balances.PriceForLevel.begin(), balances.PriceForLevel.end(),
                         [&](const auto& row) { return row.key == level; })) {
            Fail("game.json", "PriceForLevel", fmt::format("{} needs a price", level));
        }
        // These four must be available as soon as the location is: in a location unlocked at
        // player level 5, an object unlocked at 5 passes and one at 6 fails.
        auto objects = {ObjectId(ConveyorId::Conveyor1), ObjectId(LoaderId::Loader1), ObjectId(TruckId::Truck1),
                        ObjectId(RoomId::PowerRoom)};
        for (const auto& object : objects) {
            try {
                if (balances.GetRequiredPlayerLevelForObject(level, object) > unlock) {
                    Fail("player_levels.json", fmt::format("ObjectsToUnlock {}", object),
                         fmt::format("unlocks after {} itself", level));
                }
            } catch (const BalancesError&) {
                // Keeps the message of the Fail above, which the next handler would turn into
                // "nothing unlocks".
                throw;
            } catch (const std::exception&) {
                Fail("player_levels.json", "ObjectsToUnlock", fmt::format("nothing unlocks {} on {}", object, level));
            }
        }
        // Every object of the location is unlocked by some player level.
        std::vector<ObjectId> all{RoomId::Marketing};
        // The marketing room is already in the list, and the power room was looked up above. For
        // these objects only the lookup itself matters, not how late the unlock comes.
        for (auto id : EnumValues<ConveyorId>()) all.emplace_back(id);
        for (auto id : EnumValues<LoaderId>()) all.emplace_back(id);
        for (auto id : EnumValues<TruckId>()) all.emplace_back(id);
        for (const auto& object : all) {
            try {
                balances.GetRequiredPlayerLevelForObject(level, object);
            } catch (const std::exception&) {
                Fail("player_levels.json", "ObjectsToUnlock", fmt::format("nothing unlocks {} on {}", object, level));
            }
        }
        lastLevelUnlock = std::max(lastLevelUnlock, unlock);
    }
    if (balances.autoUpgradeList.milestones.size() < 4) {
        Fail("game.json", "AutoUpgradeList", "too short to lift a player to the next location");
    }
    const auto& events = balances.eventsData.Events;
    if (events.size() != 8) Fail("events.json", "Events", "there are eight events");
    for (std::size_t i = 0; i < events.size(); ++i) {
        const auto& event = events[i];
        auto field = fmt::format("[{}]", i);
        // Compares addresses: FindEvent gives one entry for an id, so of two events that share an
        // id at least one gets a pointer to the other. This works only while event is a reference
        // into the list and not a copy.
        if (balances.FindEvent(event.Id) != &event) Fail("events.json", field, "two events of one id");
        if (event.PositiveVariants.empty() || event.NegativeVariants.empty()) {
            Fail("events.json", field, "needs positive and negative outcomes");
        }
        auto checkPost = [&](const auto& main, const auto& post, std::string_view name) {
            // An empty post list is fine. Otherwise the index of an outcome has to fit both lists,
            // so three main outcomes with two post outcomes are refused, as the third would have
            // no partner.
            if (!post.empty() && post.size() != main.size())
                Fail("events.json", field + "." + std::string(name), "is indexed like its main array");
        };
        checkPost(event.PositiveVariants, event.PostPositiveVariants, "PostPositiveVariants");
        checkPost(event.NegativeVariants, event.PostNegativeVariants, "PostNegativeVariants");
        for (const auto* variants : {&event.PositiveVariants, &event.NegativeVariants, &event.PostPositiveVariants,
                                     &event.PostNegativeVariants}) {
            for (const auto& variant : *variants) {
                if (variant.Effects.empty()) Fail("events.json", field, "an outcome needs at least one effect");
                for (const auto& effect : variant.Effects) {
                    if (effect.MinutesTime < 1) {
                        Fail("events.json", field, "an outcome lasts at least a minute, so that its card shows");
                    }
                }
            }
        }
    }
    for (auto id : {TutorialScenarioId::FirstTutorial, TutorialScenarioId::AfterFirstTutorialTutorial,
                    TutorialScenarioId::NoEnergyTutorial, TutorialScenarioId::ShortTasksTutorial,
                    TutorialScenarioId::EventsTutorial}) {
        // Only the scenarios listed here are required. The pointer is tested before the steps,
        // since it is null for a scenario that is not found.
        const auto* tutorial = balances.FindTutorialData(id);
        if (!tutorial || tutorial->StepsSo.empty()) Fail("tutorials.json", fmt::format("{}", id), "needs its steps");
        if (!tutorial->CanSkip) Fail("tutorials.json", fmt::format("{}", id), "every tutorial can be skipped");
    }
    (void)lastLevelUnlock;
}

GameBalances BalancesLoader::Load(const std::filesystem::path& folder) {
    GameBalances balances;
    ReadFile(folder / "game.json", balances);
    {
        Json json = ParseFile(folder / "milestones.json");
        Reader reader((folder / "milestones.json").string());
        // Two lists share this file and no Describe covers the pair, so the fields are named in
        // place; unknown keys are still refused.
        reader.Object(json, [&](auto& field) {
            field("visualMilestones", balances.milestonesBalances.visualMilestones);
            field("dataMilestones", balances.milestonesBalances.dataMilestones);
        });
    }
    ReadFile(folder / "player_levels.json", balances.levelRewards.levelsBalances);
    ReadFile(folder / "reputation.json", balances.reputationBonusesBalances.reputationBonuses);
    ReadFile(folder / "events.json", balances.eventsData.Events);
    ReadFile(folder / "tutorials.json", balances.tutorialsData.Scenarios);
    for (auto level : EnumValues<GameLevelId>()) {
        LevelDependBalances location;
        // Comes from the loop and not from a file: the folder alone decides which location this
        // is.
        location.GameLevel = level;
        auto path = [&](std::string_view topic) { return folder / LevelFile(level, topic); };
        ReadFile(path("objects"), location);
        ReadFile(path("contracts"), location.contractsBalances.contractBalances);
        ReadFile(path("tasks"), location.tasks.tasks);
        {
            Json json = ParseFile(path("experience"));
            Reader reader(path("experience").string());
            reader.Object(json, [&](auto& field) {
                field("experienceForMilestones", location.ExperienceBalances.experienceForMilestones);
                field("experienceForPurchase", location.ExperienceBalances.experienceForPurchase);
                field("experienceForManagers", location.ExperienceBalances.experienceForManagers);
            });
        }
        balances.levelDependBalances.push_back(std::move(location));
    }
    // Last, because the rules span files: the work times in objects.json, for one, are tested
    // against the coefficients in events.json. If it throws, no balances are returned at all.
    Check(balances);
    return balances;
}
