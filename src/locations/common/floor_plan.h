#pragma once

#include <glm/glm.hpp>

#include <array>
#include <vector>

#include "art/models/hall.h"
#include "core/ids/object_ids.h"

/// Where something stands on the floor and which way it faces: degrees of yaw, 0 facing +z, 90 facing +x.
struct Spot {
    glm::vec3 position{0};
    float heading = 0;
};

/// A conveyor's line and the places around it where a loader works. The line's feeder is at its +z end.
struct ConveyorPlace {
    ConveyorId id;
    Spot line;
    Spot storage;  // the pile at the line's end
    Spot collectPoint, checkPoint, queuePoint;
    Spot manager;
};

struct LoaderPlace {
    LoaderId id;
    Spot idlePosition;
    Spot manager;
};

/// A truck's bay at the dock and its way out to the street and back: it drives out forwards from the idle
/// point, and on its return comes to the parking-start point, reverses to the parking point and glides home.
struct TruckPlace {
    TruckId id;
    Spot idlePoint;
    Spot unloadPoint, checkPoint, queuePoint;  // where a loader puts cargo in, decides, and waits its turn
    Spot parkingStartPoint, parkingPoint;
    Spot manager;
};

struct RoomPlace {
    RoomId id;
    Spot spot;
};

/// A way for cars or people from one end to the other.
struct Path {
    glm::vec3 from;
    glm::vec3 to;
};

/// What the camera shows first and how far it may go: the view never shows past the world's edges (x and z of
/// `worldMin` and `worldMax`), and its orthographic size stays within `sizeRange`.
struct CameraPlan {
    glm::vec3 target{0};
    float pitch = 50;
    float yaw = 15;
    float size = 30;
    glm::vec2 sizeRange{12, 34};
    glm::vec2 worldMin{0};
    glm::vec2 worldMax{0};
};

/// The floor plan of a location: plain data about where everything stands, which the scene builder dresses
/// with models and the factory's components read for their points.
struct FloorPlan {
    Halls::Shape hall;
    std::array<ConveyorPlace, 5> conveyors;
    std::array<LoaderPlace, 2> loaders;
    std::array<TruckPlace, 3> trucks;
    std::array<RoomPlace, 8> rooms;
    std::vector<Spot> officeWorkers;  // one per room, at its desk
    std::vector<Spot> factoryWorkers;
    std::vector<glm::vec3> visitorWalk;  // from the street to the offices' door
    std::vector<Spot> visitorDoors;      // where visitors stop to be seen, in front of the rooms
    std::vector<Path> carLanes;
    std::vector<Path> walks;  // the pavements the townspeople walk
    std::vector<Spot> parkedCars;
    glm::vec3 cityExit{0}, cityReturn{0};  // where trucks leave the town and come back into it
    /// Where a delivered jet rolls onto the runway, takes off and climbs out of sight; the last is the plane
    /// exit. Only a location that makes whole aircraft has one.
    std::vector<glm::vec3> flightPath;
    CameraPlan camera;
};
