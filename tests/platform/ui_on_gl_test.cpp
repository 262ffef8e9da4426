/*
 * Builds the conveyors popup, draws it with the OpenGL ES renderer into an image, and measures how
 * much of chosen rectangles has the expected colours. The shares are compared with loose bounds
 * rather than exact pixels, so small differences in edge smoothing do not matter.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "../engine/sample_popup.h"
#include "platform/gl/gl_context.h"
#include "platform/gl/gl_renderer.h"
#include "platform/png/png_file.h"

// The widgets drawn by the real renderer, offscreen: what the player sees of a popup.
TEST(UiOnGl, TheConveyorsPopupIsDrawnCrispAndOutlined) {
    std::string error;
    auto context = HeadlessGlContext::Create(error);
    // A machine without a usable context skips the test, but once there is a context, a renderer
    // that cannot be created is a failure.
    if (!context) GTEST_SKIP() << "no OpenGL ES: " << error;
    auto renderer = GlRenderer::Create({}, error);
    ASSERT_TRUE(renderer) << error;

    const glm::ivec2 screen{540, 1170};
    UiFixture ui(screen);
    Theme theme;
    Widget& popup = BuildConveyorsPopup(ui.Root(), theme);
    ui.engine.Step();
    DrawList list;
    // Hex channels run to 255 and the clear colour to 1: 0x8F is 143, which becomes about 0.56.
    list.clearColor = glm::vec4(glm::vec3(Hex(0x8FC96B)) / 255.0f, 1);
    ui.engine.Ui().Draw(list);
    Image picture;
    renderer->DrawToImage(list, screen, picture);
    if (const char* folder = std::getenv("RIVETWING_SHOTS")) {
        EXPECT_TRUE(SavePng(picture, std::string(folder) + "/conveyors_popup_gl.png", error)) << error;
    }

    RasterImage image(picture.width, picture.height, White);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        // Each pixel takes four bytes, so pixel 2 is read from bytes 8 to 11.
        image.pixels[i] = {picture.pixels[i * 4], picture.pixels[i * 4 + 1], picture.pixels[i * 4 + 2],
                           picture.pixels[i * 4 + 3]};
    }
    const Rect title = popup.GetNode().Find("sheet/header/title")->Get<TextWidget>()->ScreenRect();
    EXPECT_GT(Share(image, title, White), 0.1f);
    EXPECT_GT(Share(image, title, Navy), 0.1f);
    const Rect header = popup.GetNode().Find("sheet/header")->Get<Widget>()->ScreenRect();
    // Starts 20 in from the header's edge and ends 10 before the title, so that no letter falls
    // into the sample of the plain background.
    const Rect band{{header.min.x + 20, title.min.y}, {title.min.x - 10, title.max.y}};  // left of the title
    EXPECT_GT(Share(image, band, Hex(0x3D7DD8)), 0.95f);
    const Rect cardTitle =
        popup.GetNode().Find("sheet/list/cards/Conveyor1/titleRow/title")->Get<TextWidget>()->ScreenRect();
    EXPECT_GT(Share(image, cardTitle, Navy), 0.1f);
    EXPECT_GT(Share(image, cardTitle, White), 0.4f);
}
