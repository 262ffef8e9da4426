#pragma once

#include <memory>
#include <string>

/// An OpenGL ES 3.0 context with no window, for tests, tools and pictures drawn off screen. It draws into
/// framebuffers of its own (see `GlOffscreenTarget`); Mesa gives one without a display.
class HeadlessGlContext {
public:
    /// The context, current on this thread; null with `error` set when the machine has no OpenGL ES 3.
    static std::unique_ptr<HeadlessGlContext> Create(std::string& error);
    ~HeadlessGlContext();
    HeadlessGlContext(const HeadlessGlContext&) = delete;
    HeadlessGlContext& operator=(const HeadlessGlContext&) = delete;

    void MakeCurrent();

private:
    HeadlessGlContext() = default;

    void* _display = nullptr;
    void* _context = nullptr;
    void* _surface = nullptr;  // a 1 x 1 pbuffer where surfaceless contexts are missing
};
