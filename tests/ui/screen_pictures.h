#pragma once

// What the screen tests check on a built screen, and how they save it as a picture to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/text_widget.h"
#include "platform/gl/gl_context.h"
#include "platform/gl/gl_renderer.h"
#include "platform/png/png_file.h"

/// Every text of a subtree fits its box, and none shows a key that has no text.
inline void ExpectTextsFit(Node& root) {
    std::vector<TextWidget*> texts;
    root.GetAllInChildren(texts);
    for (const TextWidget* text : texts) {
        if (!text->GetNode().IsActive()) continue;
        EXPECT_TRUE(text->GetLayout().fits)
            << text->GetNode().Path() << " '" << text->Text() << "' " << text->GetRect().Size().x << "x"
            << text->GetRect().Size().y << " at " << text->GetLayout().fontSize << ": " << text->GetLayout().size.x;
        EXPECT_EQ(text->Text().find("Not found key"), std::string::npos) << text->GetNode().Path();
        EXPECT_GE(text->GetLayout().fontSize, 26) << text->GetNode().Path();
    }
}

struct Picture {
    static GlRenderer* Renderer() {
        static std::unique_ptr<HeadlessGlContext> context;
        static std::unique_ptr<GlRenderer> renderer;
        if (!context) {
            std::string error;
            context = HeadlessGlContext::Create(error);
            if (context) renderer = GlRenderer::Create({}, error);
        }
        return renderer.get();
    }
    /// Saves the interface over a plain floor when RIVETWING_SHOTS names a folder.
    static void Save(Engine& engine, const std::string& name) {
        const char* folder = std::getenv("RIVETWING_SHOTS");
        if (!folder || !Renderer()) return;
        DrawList list;
        engine.Ui().Draw(list);
        Image picture;
        const glm::ivec2 size = engine.Ui().ScreenSize();
        Renderer()->DrawToImage(list, size, picture);
        std::string error;
        EXPECT_TRUE(SavePng(picture, fmt::format("{}/{}_{}x{}.png", folder, name, size.x, size.y), error)) << error;
    }
};

inline void AddFloor(Engine& engine) {
    auto& floor = engine.Root().AddChild("Floor").Add<Canvas>();
    floor.Fill();
    floor.sortOrder = -1000;
    auto& colour = floor.GetNode().AddChild("colour").Add<ImageWidget>();
    colour.Fill();
    colour.color = {0xB9, 0xD9, 0x9A, 255};
}
