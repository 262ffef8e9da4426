/*
 * Poses a small scene, renders it to an image, and joins, cuts and writes such images. A studio
 * holds one engine tree with a world, a camera steered by a virtual view, and a caption canvas.
 * Frame only sets the view; the camera takes that pose at the next engine step and snap, which
 * Caption and Draw both perform. So framing comes before captioning, and drawing last.
 */
#include "studio.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/render/frame_builder.h"
#include "engine/render/light.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_widget.h"
#include "platform/png/png_file.h"

bool SheetTools::Save(const Image& picture, const std::string& name) const {
    const auto path = folder / (name + ".png");
    std::string problem;
    // A failed write is reported and answered with false, not thrown, so a caller can go on with
    // its other sheets and still fail the run.
    if (!SavePng(picture, path.string(), problem)) {
        fmt::print(stderr, "artsheets: cannot write {}: {}\n", path.string(), problem);
        return false;
    }
    fmt::print("{}\n", path.string());
    return true;
}

Studio::Studio(glm::ivec2 pixels) : _pixels(pixels), _engine({}) {
    _engine.SetScreenSize(pixels);
    Node& root = _engine.Root();
    _world = &root.AddChild("World");
    _world->AddChild("Sun").Add<Light>();
    _camera = &root.AddChild("Camera").Add<Camera>();
    _camera->SetViewport(pixels);
    _view = &root.AddChild("View").Add<VirtualCamera>();
    _view->GetNode().SetLocalRotation(CameraRotation(50, 15));
    _captions = &root.AddChild("Captions");
    _captions->Add<Canvas>().Fill();
}

void Studio::Frame(const glm::vec3& centre, float halfHeight) {
    Node& view = _view->GetNode();
    // The view is orthographic, so the 80 units back do not change the scale; they only keep the
    // scene in front of the camera.
    view.SetLocalPosition(centre - view.Forward() * 80.0f);
    _view->orthographicSize = halfHeight;
}

// The label's place is worked out once, from the pose at this call; a later Frame does not move
// it.
void Studio::Caption(const Theme& theme, const std::string& text, const glm::vec3& world, float below) {
    _engine.Step();  // the camera takes the view's pose, and the canvas its size
    _camera->Snap();
    const ScreenPoint point = _camera->WorldToScreen(world);
    const auto& canvas = *_captions->Get<Canvas>();
    const glm::vec2 units = canvas.ScreenToUnits(point.position) - glm::vec2(0, below);
    auto& label = theme.Label(*_captions, "caption", text, TextSize::Small, theme.Dark());
    label.Anchor({0, 0}, {0.5f, 1}, units);
}

void Studio::Run(double seconds) {
    // Rounds to the nearest whole step, with a minimum of one even for zero seconds.
    const auto steps = std::max(1L, std::lround(seconds / Engine::StepSeconds));
    for (long i = 0; i < steps; ++i) _engine.Step();
}

Image Studio::Draw(GlRenderer& renderer) {
    _engine.Step();
    _camera->Snap();
    FrameBuilder frames;
    DrawList list;
    frames.Build(_engine.Root(), *_camera, list);
    _engine.Ui().Draw(list);
    Image picture;
    renderer.DrawToImage(list, _pixels, picture);
    return picture;
}

Image SideBySide(const std::vector<Image>& pictures, int gap, glm::u8vec4 background) {
    int width = 0, height = 0;
    for (const Image& picture : pictures) {
        // The gap is added only before later pictures: four of 420 pixels with a gap of 4 give
        // 1692.
        width += picture.width + (width > 0 ? gap : 0);
        height = std::max(height, picture.height);
    }
    Image sheet;
    sheet.Resize(width, height);
    for (std::size_t i = 0; i < sheet.pixels.size(); i += 4)
        std::copy(&background[0], &background[0] + 4, &sheet.pixels[i]);
    int x = 0;
    for (const Image& picture : pictures) {
        for (int y = 0; y < picture.height; ++y) {
            for (int px = 0; px < picture.width; ++px) {
                const std::uint8_t* from = &picture.pixels[(std::size_t(y) * picture.width + px) * 4];
                std::uint8_t* to = &sheet.pixels[(std::size_t(y) * width + x + px) * 4];
                // Over the background, by the picture's own alpha.
                const float a = from[3] / 255.0f;
                // For example, 200 at alpha 128 over 36 gives 118.
                for (int c = 0; c < 3; ++c)
                    to[c] = static_cast<std::uint8_t>(std::lround(from[c] * a + to[c] * (1 - a)));
                to[3] = 255;
            }
        }
        x += picture.width + gap;
    }
    return sheet;
}

Image Crop(const Image& picture, glm::ivec2 topLeft, glm::ivec2 size) {
    // The corner stays on a pixel of the picture, and the size is then cut to what remains: from x
    // 90 in a picture 100 wide, a width of 30 becomes 10.
    topLeft = glm::clamp(topLeft, glm::ivec2(0), glm::ivec2(picture.width, picture.height) - 1);
    size = glm::min(size, glm::ivec2(picture.width, picture.height) - topLeft);
    Image part;
    part.Resize(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        const auto* from = &picture.pixels[(std::size_t(topLeft.y + y) * picture.width + topLeft.x) * 4];
        std::copy(from, from + std::size_t(size.x) * 4, &part.pixels[std::size_t(y) * size.x * 4]);
    }
    return part;
}
