#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/frame_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "platform/gl/gl_context.h"
#include "platform/gl/gl_renderer.h"
#include "platform/png/png_file.h"

/// Draws scenes off screen for tests that look at pictures. The context and renderer are made once per test
/// program; without OpenGL ES the tests that need them skip.
class PictureTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        if (renderer) return;
        std::string error;
        context = HeadlessGlContext::Create(error);
        if (context) renderer = GlRenderer::Create({.smoothing = EdgeSmoothing::Multisample}, error);
    }
    void RequireRenderer() {
        if (!renderer) GTEST_SKIP() << "no OpenGL ES";
    }

    /// The picture's file when `RIVETWING_SHOT` names a folder or a file to start from: "dir/" + `name`.png.
    static std::optional<std::string> ShotPath(const std::string& name) {
        const char* base = std::getenv("RIVETWING_SHOT");
        if (!base) return std::nullopt;
        std::string path = base;
        if (path.ends_with(".png")) path.resize(path.size() - 4);
        return path + "-" + name + ".png";
    }

    static Image Draw(const Node& root, Camera& camera, const glm::ivec2& size) {
        camera.SetViewport(size);
        FrameBuilder frames;
        DrawList list;
        frames.Build(root, camera, list);
        Image picture;
        renderer->DrawToImage(list, size, picture);
        return picture;
    }

    static void Save(const Image& picture, const std::string& path) {
        std::string error;
        EXPECT_TRUE(SavePng(picture, path, error)) << error;
    }

    static inline std::unique_ptr<HeadlessGlContext> context;
    static inline std::unique_ptr<GlRenderer> renderer;
};

/// The triangles that active renderers under `node` draw.
inline std::size_t ActiveTriangles(const Node& node) {
    if (!node.IsActive()) return 0;
    std::size_t count = 0;
    if (auto* renderer = node.Get<MeshRenderer>()) count += renderer->GetMesh().TriangleCount();
    for (const auto& child : node.Children()) count += ActiveTriangles(*child);
    return count;
}
