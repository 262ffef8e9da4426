#pragma once

#include <glm/glm.hpp>

#include <string>

/// How a part of a mesh is coloured. Models name their materials ("main", "secondary", "glass"...) so that
/// the game can recolour one by name, as a truck's livery takes its contract's colours.
struct Material {
    std::string name;
    glm::vec4 color{1};     // linear-ish base colour, multiplied with the vertex colour; alpha is unused
    glm::vec3 emission{0};  // added after lighting, so an emissive part glows even in shadow

    bool operator==(const Material&) const = default;
};

/// A colour from 0xRRGGBB, as designers write them.
constexpr glm::vec4 Rgb(unsigned hex, float alpha = 1.0f) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
            static_cast<float>(hex & 0xFF) / 255.0f, alpha};
}
