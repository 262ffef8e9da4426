#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/node.h"
#include "factory/camera/camera_focus_target.h"
#include "factory/movement/waypoint.h"

/// A room or machine the camera can focus, standing on a node.
struct FocusTarget : ICameraFocusTarget {
    explicit FocusTarget(Node& node, float zoom = 9) : center(node), zoom(zoom) {}
    Node& TargetCenter() const override { return center; }
    Node& AutoTargetPosition() const override { return center; }
    float TargetZoom() const override { return zoom; }
    bool Follow() const override { return follow; }
    Node& center;
    float zoom;
    bool follow = false;
};

/// A running engine with an empty scene in which tests lay out waypoints.
struct MovementScene {
    explicit MovementScene(double timeScale = 1) { engine.SetTimeScale(timeScale); }
    ~MovementScene() { EXPECT_EQ(engine.ErrorCount(), expectedErrors); }

    template <class W = Waypoint, class... Args>
    W& Point(const std::string& name, glm::vec3 position, Args&&... args) {
        Node& node = scene->AddChild(name);
        node.SetWorldPosition(position);
        return node.Add<W>(std::forward<Args>(args)...);
    }

    /// A two-way lane through the points, in order.
    std::vector<Waypoint*> Lane(const std::string& name, const std::vector<glm::vec3>& positions) {
        std::vector<Waypoint*> lane;
        for (std::size_t i = 0; i < positions.size(); ++i) {
            lane.push_back(&Point(name + std::to_string(i), positions[i]));
            if (i > 0) Waypoint::Chain(*lane[i - 1], *lane[i]);
        }
        return lane;
    }

    /// Steps until `done` or `seconds` of game time have passed; the game seconds it took.
    template <class Done>
    double RunUntil(Done done, double seconds) {
        double elapsed = 0;
        while (!done() && elapsed < seconds) {
            engine.Step();
            elapsed += engine.DeltaTime();
        }
        return elapsed;
    }
    void Run(double seconds) {
        RunUntil([] { return false; }, seconds);
    }

    Engine engine{{}};
    int expectedErrors = 0;
    Node* scene = &engine.Root().AddChild("Level1");
};
