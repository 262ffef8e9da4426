/*
 * Opens an EGL display, makes an OpenGL ES 3.0 context on it and makes that current. `Create`
 * stores each handle in the object as soon as it has it, so that an early return lets the
 * destructor undo just the steps done. Whether the display offers surfaceless contexts decides
 * whether a tiny pbuffer is needed for `MakeCurrent`.
 */
#include "platform/gl/gl_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstring>

namespace {

// Matches whole names in a space-separated list: in `EGL_KHR_image_base EGL_KHR_image` a search
// for `EGL_KHR_image` passes over the first hit, which an underscore follows, and accepts the
// second. A null list has no extensions.
bool HasExtension(const char* list, const char* name) {
    if (!list) return false;
    const std::size_t length = std::strlen(name);
    for (const char* at = std::strstr(list, name); at; at = std::strstr(at + 1, name)) {
        if ((at == list || at[-1] == ' ') && (at[length] == ' ' || at[length] == '\0')) return true;
    }
    return false;
}

EGLDisplay OpenDisplay() {
    // Mesa's surfaceless platform needs no X or Wayland; fall back to the default display elsewhere.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (HasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay) {
            EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
            // `eglInitialize` failing here is no error yet: the default display is tried next.
            if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) return display;
        }
    }
    EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) return display;
    return EGL_NO_DISPLAY;
}

}  // namespace

std::unique_ptr<HeadlessGlContext> HeadlessGlContext::Create(std::string& error) {
    EGLDisplay display = OpenDisplay();
    if (display == EGL_NO_DISPLAY) {
        error = "no EGL display: install libegl-mesa0 and libgl1-mesa-dri";
        return nullptr;
    }
    std::unique_ptr<HeadlessGlContext> result(new HeadlessGlContext());
    result->_display = display;
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        error = "EGL cannot bind OpenGL ES";
        return nullptr;
    }
    const bool surfaceless = HasExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context");
    // A surface type of 0 asks for nothing; leaving it out would make EGL demand window support.
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE,
                                       surfaceless ? 0 : EGL_PBUFFER_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // The call can succeed and match nothing, so the count is checked too.
    if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count == 0) {
        error = "no OpenGL ES 3 configuration: install libgl1-mesa-dri";
        return nullptr;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) {
        error = "cannot make an OpenGL ES 3.0 context";
        return nullptr;
    }
    result->_context = context;
    if (!surfaceless) {
        const EGLint pbufferAttributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        result->_surface = eglCreatePbufferSurface(display, config, pbufferAttributes);
        if (result->_surface == EGL_NO_SURFACE) {
            error = "cannot make an EGL pbuffer";
            return nullptr;
        }
    }
    // `MakeCurrent` answers nothing, so the current context is compared afterwards.
    result->MakeCurrent();
    if (eglGetCurrentContext() != context) {
        error = "cannot make the OpenGL ES context current";
        return nullptr;
    }
    return result;
}

void HeadlessGlContext::MakeCurrent() {
    // Without a pbuffer `_surface` is null, which EGL takes as no surface; that is allowed only
    // with surfaceless contexts.
    eglMakeCurrent(_display, _surface, _surface, _context);
}

HeadlessGlContext::~HeadlessGlContext() {
    if (!_display) return;
    // Released first, because EGL puts off destroying a context or surface that is still current.
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (_surface) eglDestroySurface(_display, _surface);
    if (_context) eglDestroyContext(_display, _context);
    eglTerminate(_display);
}
