#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/ui/sprite.h"
#include "platform/gl/gl_renderer.h"
#include "ui/framework/theme/theme.h"

/// What every sheet is drawn with: the real renderer off screen, the game's theme for captions, and the
/// folder the pictures go to.
struct SheetTools {
    GlRenderer& renderer;
    const Theme& theme;
    std::filesystem::path folder;

    /// Writes `picture` as `name`.png in the folder and says so; answers whether it could.
    bool Save(const Image& picture, const std::string& name) const;
};

/// A scene of its own to pose models in: an engine (one at a time), a sun, the camera of the game's view
/// (pitched 50 degrees, turned 15) and a canvas for captions over the picture.
class Studio {
public:
    explicit Studio(glm::ivec2 pixels);

    Engine& GetEngine() { return _engine; }
    Node& World() { return *_world; }
    Node& Captions() { return *_captions; }
    /// Looks at `centre` from the game's angle, `halfHeight` world units above and below it.
    void Frame(const glm::vec3& centre, float halfHeight);
    /// A caption centred on the point of the picture where `world` is, `below` units under it.
    void Caption(const Theme& theme, const std::string& text, const glm::vec3& world, float below = 0);
    /// Lets the scene run for `seconds` (at least one step, so new things are laid out and started).
    void Run(double seconds);
    Image Draw(GlRenderer& renderer);

private:
    glm::ivec2 _pixels;
    Engine _engine;
    Node* _world = nullptr;
    Node* _captions = nullptr;
    Camera* _camera = nullptr;
    VirtualCamera* _view = nullptr;
};

/// Pictures put side by side on a plain background, left to right, with `gap` pixels between them.
Image SideBySide(const std::vector<Image>& pictures, int gap, glm::u8vec4 background);
/// The part of `picture` inside the rectangle, clamped to the picture.
Image Crop(const Image& picture, glm::ivec2 topLeft, glm::ivec2 size);
