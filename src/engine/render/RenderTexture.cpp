/*
 * Makes an off-screen framebuffer from a colour texture and a depth or stencil renderbuffer, and
 * reads its picture back. The methods that bind the framebuffer first note which one was bound and
 * put it back, so they can be called between other drawing. ReadPixels brings the bytes to memory,
 * whereas CopyToTexture stays on the graphics card. All of it, the destructor included, needs the
 * GL context to be current.
 */
#include "engine/render/RenderTexture.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace brim {

// The colour is marked premultiplied, which is why ReadPixels divides the alpha out again by
// default.
RenderTexture::RenderTexture(int inWidth, int inHeight, int inDepthBits, TextureFilter inFilter) {
    color = Texture::Blank(inWidth, inHeight, {.filter = inFilter, .wrap = TextureWrap::CLAMP, .premultiply = true});
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color->Id(), 0);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    // Any positive inDepthBits gives the same 24-bit depth with 8-bit stencil; zero or less gives
    // stencil alone. The attachment point below must be chosen by the same test as the format.
    glRenderbufferStorage(GL_RENDERBUFFER, inDepthBits > 0 ? GL_DEPTH24_STENCIL8 : GL_STENCIL_INDEX8, inWidth,
                          inHeight);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, inDepthBits > 0 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_STENCIL_ATTACHMENT,
                              GL_RENDERBUFFER, depth);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // Restored before the status is judged, so a failure also leaves the caller's framebuffer
    // bound.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        // The destructor does not run when a constructor throws, so the GL names are released by
        // hand; the colour texture goes with its shared pointer.
        if (depth) glDeleteRenderbuffers(1, &depth);
        glDeleteFramebuffers(1, &framebuffer);
        throw std::runtime_error(
            fmt::format("A render texture of {} by {} could not be made ({:#x})", inWidth, inHeight, status));
    }
}

RenderTexture::~RenderTexture() {
    if (depth) glDeleteRenderbuffers(1, &depth);
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
}

// Reads whatever framebuffer is bound, so callers bind theirs first.
std::vector<std::uint8_t> ReadFramebufferPixels(int inX, int inY, int inWidth, int inHeight, bool inStraightAlpha) {
    const std::size_t row = static_cast<std::size_t>(inWidth) * 4;
    std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(inHeight));
    // Rows are packed without padding, as the row size above assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(inX, inY, inWidth, inHeight, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<std::uint8_t> topDown(bottomUp.size());
    for (int y = 0; y < inHeight; ++y) {
        // GL delivers the bottom row first, so rows are mirrored: at height 3, row 0 goes to row 2
        // and row 1 stays.
        std::copy_n(bottomUp.data() + row * static_cast<std::size_t>(y), row,
                    topDown.data() + row * static_cast<std::size_t>(inHeight - 1 - y));
    }
    if (inStraightAlpha) UnpremultiplyAlpha(topDown);
    return topDown;
}

std::vector<std::uint8_t> RenderTexture::ReadPixels() const {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    auto pixels = ReadFramebufferPixels(0, 0, Width(), Height());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return pixels;
}

std::shared_ptr<Texture> RenderTexture::CopyToTexture() const {
    auto copy = Texture::Blank(Width(), Height(), color->Options());
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glBindTexture(GL_TEXTURE_2D, copy->Id());
    // Copies from the bound framebuffer into the bound texture, so both binds must come before it.
    // The copy stays bound as the 2D texture afterwards.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, Width(), Height());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return copy;
}

}  // namespace brim
