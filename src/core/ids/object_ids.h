#pragma once

#include <optional>
#include <variant>

#include "core/named_enum.h"

NAMED_ENUM(ConveyorId, int, Conveyor1 = 0, Conveyor2 = 1, Conveyor3 = 2, Conveyor4 = 3, Conveyor5 = 4);
NAMED_ENUM(LoaderId, int, Loader1 = 0, Loader2 = 1);
NAMED_ENUM(TruckId, int, Truck1 = 0, Truck2 = 1, Truck3 = 2);
/// The rooms of a location; `None` is a room that opens nothing.
NAMED_ENUM(RoomId, int, PowerRoom = 0, Marketing = 1, Conveyor = 2, TruckParking = 3, Loader = 4, Contracts = 5,
           None = 6, BankInstant = 7, BankBoost = 8);

/// Every production object in one list: the key of designer tables that speak of objects of any kind.
NAMED_ENUM(AllGameObjects, int, Null = 0, Loader1 = 1, Loader2 = 2, Conveyor1 = 3, Conveyor2 = 4, Conveyor3 = 5,
           Conveyor4 = 6, Conveyor5 = 7, Truck1 = 8, Truck2 = 9, Truck3 = 10, MarketingRoom = 11, PowerRoom = 12);

/// The id of a production object or room of any kind. Two ids are equal only when kind and value agree,
/// so `ConveyorId::Conveyor1` never equals `LoaderId::Loader1` although both are 0.
using ObjectId = std::variant<ConveyorId, LoaderId, TruckId, RoomId>;

/// Between the specific ids and `AllGameObjects`. Only the marketing and power rooms have an entry.
class ObjectsIdsConverter {
public:
    /// `Null` for no id, an id outside its list, and rooms other than `Marketing` and `PowerRoom`.
    static AllGameObjects ConvertToAllType(const std::optional<ObjectId>& id);
    /// No id for `Null`; throws std::out_of_range naming "allId" for a value outside the list.
    static std::optional<ObjectId> ConvertSpecificId(AllGameObjects allId);
};

/// "Conveyor1", "Loader2", "Marketing": the member's name, whichever its kind.
std::string_view ToString(const ObjectId& id);

template <>
struct fmt::formatter<ObjectId> : TextFormatter {
    template <class Context>
    auto format(const ObjectId& id, Context& context) const {
        return fmt::format_to(context.out(), "{}", ToString(id));
    }
};
