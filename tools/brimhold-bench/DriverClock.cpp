#include "brimhold-bench/DriverClock.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <dlfcn.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace brim::bench {

namespace {

// Relaxed order is enough for the three counters: each is a plain sum, and no other data is
// published through them. As signed 64-bit nanoseconds the sum has room for about 292 years.
std::atomic<std::int64_t> driverNanoseconds{0};
// Raised when a stay ends, so a call still inside the driver on another thread is not in it yet.
std::atomic<std::uint64_t> driverCalls{0};
// Raised before the call is forwarded, unlike the other two. A reading taken on another thread in
// the middle of a draw can therefore include the draw but not yet its entry or its time.
std::atomic<std::uint64_t> driverDraws{0};

// The OpenGL ES library. The bench defines every function of it the game uses, so the linker need not
// keep the library among the program's own: it is opened by name.
void* OpenGLES() {
    static void* const library = dlopen("libGLESv2.so.2", RTLD_NOW | RTLD_GLOBAL);
    return library;
}

// The driver's own entry point of that name: in the OpenGL ES library, or for the window system's (the
// swap) the next definition after the bench's in the search order.
template <typename Function>
Function DriverSymbol(const char* inName) {
    const bool gles = inName[0] == 'g' && inName[1] == 'l';
    void* library = gles ? OpenGLES() : RTLD_NEXT;
    void* found = library ? dlsym(library, inName) : nullptr;
    if (!found) {
        std::fprintf(stderr, "brimhold-bench: the driver has no %s\n", inName);
        std::abort();
    }
    // dlsym gives a plain pointer, and POSIX requires that it can be turned into a function
    // pointer. Nothing checks the type at run time: Function has to match the real signature,
    // which BRIM_FORWARD ensures by taking it from the declaration.
    return reinterpret_cast<Function>(found);
}

// Times one stay inside the driver.
class InDriver {
public:
    // The steady clock never runs backwards, so a change of the system's time cannot make a stay
    // negative.
    InDriver() : start(std::chrono::steady_clock::now()) {}
    ~InDriver() {
        const auto spent = std::chrono::steady_clock::now() - start;
        // Stays on different threads add up: two threads that each spend 5 ms in the driver at the
        // same moment give 10 ms, so the tally can exceed the wall time.
        driverNanoseconds.fetch_add(std::chrono::duration_cast<std::chrono::nanoseconds>(spent).count(),
                                    std::memory_order_relaxed);
        driverCalls.fetch_add(1, std::memory_order_relaxed);
    }
    // A copy would end as well and add the same stay a second time.
    InDriver(const InDriver&) = delete;
    InDriver& operator=(const InDriver&) = delete;

private:
    std::chrono::steady_clock::time_point start;
};

}  // namespace

// Three separate loads, not one snapshot: while other threads are in the driver, the fields may
// belong to slightly different moments. Calls that the reading thread itself has finished are all
// included.
DriverTally DriverSoFar() {
    return {std::chrono::nanoseconds(driverNanoseconds.load(std::memory_order_relaxed)),
            driverCalls.load(std::memory_order_relaxed), driverDraws.load(std::memory_order_relaxed)};
}

}  // namespace brim::bench

// The stand-ins. The engine's libraries are linked into the bench, so their calls bind to these
// definitions; each looks the driver's function up once.
#define BRIM_FORWARD(inName, ...)                                                   \
    static const auto real = brim::bench::DriverSymbol<decltype(&inName)>(#inName); \
    const brim::bench::InDriver timing;                                             \
    return real(__VA_ARGS__)
// Expands to several statements, the last of them a return, so it has to be the whole body of a
// function and cannot stand under an if without braces.
#define BRIM_DRAW(inName, ...)                                        \
    brim::bench::driverDraws.fetch_add(1, std::memory_order_relaxed); \
    BRIM_FORWARD(inName, __VA_ARGS__)

extern "C" {

void glActiveTexture(GLenum texture) { BRIM_FORWARD(glActiveTexture, texture); }
void glAttachShader(GLuint program, GLuint shader) { BRIM_FORWARD(glAttachShader, program, shader); }
void glBindAttribLocation(GLuint program, GLuint index, const GLchar* name) {
    BRIM_FORWARD(glBindAttribLocation, program, index, name);
}
void glBindBuffer(GLenum target, GLuint buffer) { BRIM_FORWARD(glBindBuffer, target, buffer); }
void glBindFramebuffer(GLenum target, GLuint framebuffer) { BRIM_FORWARD(glBindFramebuffer, target, framebuffer); }
void glBindRenderbuffer(GLenum target, GLuint renderbuffer) { BRIM_FORWARD(glBindRenderbuffer, target, renderbuffer); }
void glBindTexture(GLenum target, GLuint texture) { BRIM_FORWARD(glBindTexture, target, texture); }
void glBindVertexArray(GLuint array) { BRIM_FORWARD(glBindVertexArray, array); }
void glBlendFunc(GLenum sfactor, GLenum dfactor) { BRIM_FORWARD(glBlendFunc, sfactor, dfactor); }
void glBufferData(GLenum target, GLsizeiptr size, const void* data, GLenum usage) {
    BRIM_FORWARD(glBufferData, target, size, data, usage);
}
void glBufferSubData(GLenum target, GLintptr offset, GLsizeiptr size, const void* data) {
    BRIM_FORWARD(glBufferSubData, target, offset, size, data);
}
// The result is computed before the timer is destroyed, so it passes through unchanged with the
// whole call timed. Returning a void expression is legal C++, which lets the same macro serve the
// functions without a result.
GLenum glCheckFramebufferStatus(GLenum target) { BRIM_FORWARD(glCheckFramebufferStatus, target); }
void glClear(GLbitfield mask) { BRIM_FORWARD(glClear, mask); }
void glClearColor(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) {
    BRIM_FORWARD(glClearColor, red, green, blue, alpha);
}
void glClearStencil(GLint s) { BRIM_FORWARD(glClearStencil, s); }
void glColorMask(GLboolean red, GLboolean green, GLboolean blue, GLboolean alpha) {
    BRIM_FORWARD(glColorMask, red, green, blue, alpha);
}
void glCompileShader(GLuint shader) { BRIM_FORWARD(glCompileShader, shader); }
void glCopyTexSubImage2D(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLint x, GLint y, GLsizei width,
                         GLsizei height) {
    BRIM_FORWARD(glCopyTexSubImage2D, target, level, xoffset, yoffset, x, y, width, height);
}
// With no arguments to pass on, the macro gets the name alone and its variadic part expands to
// nothing, leaving real().
GLuint glCreateProgram() { BRIM_FORWARD(glCreateProgram); }
GLuint glCreateShader(GLenum type) { BRIM_FORWARD(glCreateShader, type); }
void glDeleteBuffers(GLsizei n, const GLuint* buffers) { BRIM_FORWARD(glDeleteBuffers, n, buffers); }
void glDeleteFramebuffers(GLsizei n, const GLuint* framebuffers) {
    BRIM_FORWARD(glDeleteFramebuffers, n, framebuffers);
}
void glDeleteProgram(GLuint program) { BRIM_FORWARD(glDeleteProgram, program); }
void glDeleteRenderbuffers(GLsizei n, const GLuint* renderbuffers) {
    BRIM_FORWARD(glDeleteRenderbuffers, n, renderbuffers);
}
void glDeleteShader(GLuint shader) { BRIM_FORWARD(glDeleteShader, shader); }
void glDeleteTextures(GLsizei n, const GLuint* textures) { BRIM_FORWARD(glDeleteTextures, n, textures); }
void glDeleteVertexArrays(GLsizei n, const GLuint* arrays) { BRIM_FORWARD(glDeleteVertexArrays, n, arrays); }
void glDisable(GLenum cap) { BRIM_FORWARD(glDisable, cap); }
void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    BRIM_DRAW(glDrawElements, mode, count, type, indices);
}
void glEnable(GLenum cap) { BRIM_FORWARD(glEnable, cap); }
void glEnableVertexAttribArray(GLuint index) { BRIM_FORWARD(glEnableVertexAttribArray, index); }
// glFinish returns only when all earlier commands are complete, so the wait for the card is booked
// as driver time. glFlush only sends the commands off.
void glFinish() { BRIM_FORWARD(glFinish); }
void glFlush() { BRIM_FORWARD(glFlush); }
void glFramebufferRenderbuffer(GLenum target, GLenum attachment, GLenum renderbuffertarget, GLuint renderbuffer) {
    BRIM_FORWARD(glFramebufferRenderbuffer, target, attachment, renderbuffertarget, renderbuffer);
}
void glFramebufferTexture2D(GLenum target, GLenum attachment, GLenum textarget, GLuint texture, GLint level) {
    BRIM_FORWARD(glFramebufferTexture2D, target, attachment, textarget, texture, level);
}
void glGenBuffers(GLsizei n, GLuint* buffers) { BRIM_FORWARD(glGenBuffers, n, buffers); }
void glGenFramebuffers(GLsizei n, GLuint* framebuffers) { BRIM_FORWARD(glGenFramebuffers, n, framebuffers); }
void glGenRenderbuffers(GLsizei n, GLuint* renderbuffers) { BRIM_FORWARD(glGenRenderbuffers, n, renderbuffers); }
void glGenTextures(GLsizei n, GLuint* textures) { BRIM_FORWARD(glGenTextures, n, textures); }
void glGenVertexArrays(GLsizei n, GLuint* arrays) { BRIM_FORWARD(glGenVertexArrays, n, arrays); }
void glGetActiveUniform(GLuint program, GLuint index, GLsizei bufSize, GLsizei* length, GLint* size, GLenum* type,
                        GLchar* name) {
    BRIM_FORWARD(glGetActiveUniform, program, index, bufSize, length, size, type, name);
}
void glGetIntegerv(GLenum pname, GLint* data) { BRIM_FORWARD(glGetIntegerv, pname, data); }
void glGetProgramInfoLog(GLuint program, GLsizei bufSize, GLsizei* length, GLchar* infoLog) {
    BRIM_FORWARD(glGetProgramInfoLog, program, bufSize, length, infoLog);
}
void glGetProgramiv(GLuint program, GLenum pname, GLint* params) {
    BRIM_FORWARD(glGetProgramiv, program, pname, params);
}
void glGetShaderInfoLog(GLuint shader, GLsizei bufSize, GLsizei* length, GLchar* infoLog) {
    BRIM_FORWARD(glGetShaderInfoLog, shader, bufSize, length, infoLog);
}
void glGetShaderiv(GLuint shader, GLenum pname, GLint* params) { BRIM_FORWARD(glGetShaderiv, shader, pname, params); }
const GLubyte* glGetString(GLenum name) { BRIM_FORWARD(glGetString, name); }
GLint glGetUniformLocation(GLuint program, const GLchar* name) { BRIM_FORWARD(glGetUniformLocation, program, name); }
void glLinkProgram(GLuint program) { BRIM_FORWARD(glLinkProgram, program); }
void glPixelStorei(GLenum pname, GLint param) { BRIM_FORWARD(glPixelStorei, pname, param); }
// Reading into the caller's memory has to wait for the draws before it, so this stay can hold the
// card's work as well as the copy.
void glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, void* pixels) {
    BRIM_FORWARD(glReadPixels, x, y, width, height, format, type, pixels);
}
void glRenderbufferStorage(GLenum target, GLenum internalformat, GLsizei width, GLsizei height) {
    BRIM_FORWARD(glRenderbufferStorage, target, internalformat, width, height);
}
void glScissor(GLint x, GLint y, GLsizei width, GLsizei height) { BRIM_FORWARD(glScissor, x, y, width, height); }
void glShaderSource(GLuint shader, GLsizei count, const GLchar* const* string, const GLint* length) {
    BRIM_FORWARD(glShaderSource, shader, count, string, length);
}
void glStencilFunc(GLenum func, GLint ref, GLuint mask) { BRIM_FORWARD(glStencilFunc, func, ref, mask); }
void glStencilMask(GLuint mask) { BRIM_FORWARD(glStencilMask, mask); }
void glStencilOp(GLenum fail, GLenum zfail, GLenum zpass) { BRIM_FORWARD(glStencilOp, fail, zfail, zpass); }
void glTexImage2D(GLenum target, GLint level, GLint internalformat, GLsizei width, GLsizei height, GLint border,
                  GLenum format, GLenum type, const void* pixels) {
    BRIM_FORWARD(glTexImage2D, target, level, internalformat, width, height, border, format, type, pixels);
}
void glTexParameteri(GLenum target, GLenum pname, GLint param) { BRIM_FORWARD(glTexParameteri, target, pname, param); }
void glTexSubImage2D(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLsizei width, GLsizei height,
                     GLenum format, GLenum type, const void* pixels) {
    BRIM_FORWARD(glTexSubImage2D, target, level, xoffset, yoffset, width, height, format, type, pixels);
}
void glUniform1f(GLint location, GLfloat v0) { BRIM_FORWARD(glUniform1f, location, v0); }
void glUniform1i(GLint location, GLint v0) { BRIM_FORWARD(glUniform1i, location, v0); }
void glUniform2f(GLint location, GLfloat v0, GLfloat v1) { BRIM_FORWARD(glUniform2f, location, v0, v1); }
void glUniform3f(GLint location, GLfloat v0, GLfloat v1, GLfloat v2) {
    BRIM_FORWARD(glUniform3f, location, v0, v1, v2);
}
void glUniform4f(GLint location, GLfloat v0, GLfloat v1, GLfloat v2, GLfloat v3) {
    BRIM_FORWARD(glUniform4f, location, v0, v1, v2, v3);
}
void glUniformMatrix4fv(GLint location, GLsizei count, GLboolean transpose, const GLfloat* value) {
    BRIM_FORWARD(glUniformMatrix4fv, location, count, transpose, value);
}
void glUseProgram(GLuint program) { BRIM_FORWARD(glUseProgram, program); }
void glVertexAttribPointer(GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride,
                           const void* pointer) {
    BRIM_FORWARD(glVertexAttribPointer, index, size, type, normalized, stride, pointer);
}
void glViewport(GLint x, GLint y, GLsizei width, GLsizei height) { BRIM_FORWARD(glViewport, x, y, width, height); }

// Found as the next definition after the bench's, so SDL has to be loaded as a shared library.
// When the swap waits for the display, that wait counts as driver time too.
void SDL_GL_SwapWindow(SDL_Window* window) { BRIM_FORWARD(SDL_GL_SwapWindow, window); }

}  // extern "C"
