/*
 * Draws an engine's interface off screen and writes it as a PNG named after the screen and its
 * size. Save asks Renderer for one GL context and renderer that the whole process shares, and it
 * leaves a floor node behind in the engine it draws.
 */
#pragma once

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image_widget.h"
#include "platform/gl/gl_context.h"
#include "platform/gl/gl_renderer.h"
#include "platform/png/png_file.h"

/// Pictures of screens with the real renderer, over a plain green floor, into the folder RIVETWING_SHOTS
/// names; without it, or without a GL context, nothing is drawn.
struct Shots {
    static GlRenderer* Renderer() {
        static std::unique_ptr<HeadlessGlContext> context;
        // Declared after the context so that it is destroyed before it.
        static std::unique_ptr<GlRenderer> renderer;
        // A context that could not be created is tried again on the next call.
        if (!context) {
            std::string error;
            context = HeadlessGlContext::Create(error);
            if (context) renderer = GlRenderer::Create({}, error);
        }
        return renderer.get();
    }
    static void Save(Engine& engine, const std::string& name) {
        const char* folder = std::getenv("RIVETWING_SHOTS");
        // The folder is checked first, so no GL context is made when no pictures are wanted.
        if (!folder || !Renderer()) return;
        // Added once per engine; the step lays it out before drawing.
        if (!engine.Root().Find("ShotFloor")) {
            auto& floor = engine.Root().AddChild("ShotFloor").Add<Canvas>();
            floor.Fill();
            floor.sortOrder = -1000;
            auto& colour = floor.GetNode().AddChild("colour").Add<ImageWidget>();
            colour.Fill();
            colour.color = {0xB9, 0xD9, 0x9A, 255};
            engine.Step();
        }
        DrawList list;
        engine.Ui().Draw(list);
        Image picture;
        const glm::ivec2 size = engine.Ui().ScreenSize();
        Renderer()->DrawToImage(list, size, picture);
        std::string error;
        // For example shop_popup_540x1170.png.
        EXPECT_TRUE(SavePng(picture, fmt::format("{}/{}_{}x{}.png", folder, name, size.x, size.y), error)) << error;
    }
};
