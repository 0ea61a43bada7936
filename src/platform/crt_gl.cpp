/*
 * Draws the tube with two shader programs in an OpenGL context that belongs to the object. Opening
 * it creates the context, looks up the GL functions, builds the programs and textures, and sets
 * the swap interval, in that order, since each step needs the one before. A frame then goes from
 * the uploaded picture through two blur passes, each into its own off-screen texture, and the tube
 * pass reads the picture and the finished glow and writes to the window. Rows stay top-down in the
 * textures; the tube shader alone turns the window's bottom-up coordinates round.
 */
#include "platform/crt_gl.hpp"

#include "platform/crt_look.hpp"

#include <SDL.h>
#include <SDL_opengl.h>
#include <SDL_opengl_glext.h>
#include <cmath>
#include <fmt/format.h>

namespace platform {

// The functions of OpenGL 3.3 that the filter calls, looked up from the driver.
struct GlCrt::Gl {
#define MK_GL(type, name) type name = nullptr;
// One list serves twice: MK_GL first turns an entry into a null function pointer, and in load into
// the lookup that fills it. A new GL function therefore needs just one line here, with its type
// and its name without the "gl".
#define MK_GL_LIST                                                                                                     \
    MK_GL(PFNGLCREATESHADERPROC, CreateShader)                                                                         \
    MK_GL(PFNGLSHADERSOURCEPROC, ShaderSource)                                                                         \
    MK_GL(PFNGLCOMPILESHADERPROC, CompileShader)                                                                       \
    MK_GL(PFNGLGETSHADERIVPROC, GetShaderiv)                                                                           \
    MK_GL(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)                                                                 \
    MK_GL(PFNGLDELETESHADERPROC, DeleteShader)                                                                         \
    MK_GL(PFNGLCREATEPROGRAMPROC, CreateProgram)                                                                       \
    MK_GL(PFNGLATTACHSHADERPROC, AttachShader)                                                                         \
    MK_GL(PFNGLLINKPROGRAMPROC, LinkProgram)                                                                           \
    MK_GL(PFNGLGETPROGRAMIVPROC, GetProgramiv)                                                                         \
    MK_GL(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)                                                               \
    MK_GL(PFNGLDELETEPROGRAMPROC, DeleteProgram)                                                                       \
    MK_GL(PFNGLUSEPROGRAMPROC, UseProgram)                                                                             \
    MK_GL(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)                                                             \
    MK_GL(PFNGLUNIFORM1IPROC, Uniform1i)                                                                               \
    MK_GL(PFNGLUNIFORM1FPROC, Uniform1f)                                                                               \
    MK_GL(PFNGLUNIFORM2FPROC, Uniform2f)                                                                               \
    MK_GL(PFNGLUNIFORM4FPROC, Uniform4f)                                                                               \
    MK_GL(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                                                                   \
    MK_GL(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                                                                   \
    MK_GL(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)                                                             \
    MK_GL(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers)                                                                   \
    MK_GL(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer)                                                                   \
    MK_GL(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D)                                                         \
    MK_GL(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus)                                                     \
    MK_GL(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers)                                                             \
    MK_GL(PFNGLACTIVETEXTUREPROC, ActiveTexture)                                                                       \
    MK_GL(decltype(&::glGenTextures), GenTextures)                                                                     \
    MK_GL(decltype(&::glDeleteTextures), DeleteTextures)                                                               \
    MK_GL(decltype(&::glBindTexture), BindTexture)                                                                     \
    MK_GL(decltype(&::glTexImage2D), TexImage2D)                                                                       \
    MK_GL(decltype(&::glTexSubImage2D), TexSubImage2D)                                                                 \
    MK_GL(decltype(&::glTexParameteri), TexParameteri)                                                                 \
    MK_GL(decltype(&::glDrawArrays), DrawArrays)                                                                       \
    MK_GL(decltype(&::glViewport), Viewport)                                                                           \
    MK_GL(decltype(&::glClearColor), ClearColor)                                                                       \
    MK_GL(decltype(&::glClear), Clear)                                                                                 \
    MK_GL(decltype(&::glFinish), Finish)
    MK_GL_LIST
#undef MK_GL

    bool load(std::string& missing)
    {
// Missing names are gathered, each after a space, instead of stopping at the first, so the error
// can list them together. The lookup needs a current context, which open creates beforehand.
#define MK_GL(type, name)                                                                                              \
    name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name));                                                  \
    if (!name) missing += " gl" #name;
        MK_GL_LIST
#undef MK_GL
        return missing.empty();
    }
#undef MK_GL_LIST
};

namespace {

// Every pass draws one triangle that covers the whole target.
const char* vertex_source = R"(#version 330 core
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
})";

// The glow: a Gaussian blur of the picture in linear light, across in one pass and down in the next.
const char* blur_source = R"(#version 330 core
uniform sampler2D source;
uniform vec2 step_dir;   // one picture pixel across or down, in texture units
uniform float spread;    // picture pixels
uniform float gamma;     // applied only on the first pass, from the picture's own colours
out vec4 colour;
void main() {
    vec2 uv = gl_FragCoord.xy / vec2(textureSize(source, 0));
    vec3 sum = vec3(0.0);
    float total = 0.0;
    for (int i = -6; i <= 6; ++i) {
        float w = exp(-0.5 * float(i * i) / (spread * spread));
        sum += w * pow(texture(source, uv + float(i) * step_dir).rgb, vec3(gamma));
        total += w;
    }
    colour = vec4(sum / total, 1.0);
})";

// The tube itself, at the output's size.
const char* tube_source = R"(#version 330 core
uniform sampler2D picture;
uniform sampler2D glow;
uniform vec2 game;
uniform vec4 screen;      // the tube's rectangle in output pixels, top-down
uniform float out_height;
uniform float curvature, scan_strength, scan_shape, scan_fade, mask_strength, glow_strength, glow_over;
uniform float softness, deconvergence, in_gamma, out_gamma, border, border_bright, post;
uniform int shadow_mask, mask_scale, mask_repeat, slot_height;
out vec4 colour;

vec3 lin(vec3 c) { return pow(c, vec3(in_gamma)); }

// One picture row, read across with a softness between nearest (0) and linear (1).
float channel(float x, float row, int ch) {
    float fx = x - 0.5;
    float x0 = floor(fx);
    float t = clamp((fx - x0 - 0.5) / max(softness, 0.001) + 0.5, 0.0, 1.0);
    int y = int(clamp(row, 0.0, game.y - 1.0));
    float a = lin(texelFetch(picture, ivec2(clamp(x0, 0.0, game.x - 1.0), y), 0).rgb)[ch];
    float b = lin(texelFetch(picture, ivec2(clamp(x0 + 1.0, 0.0, game.x - 1.0), y), 0).rgb)[ch];
    return mix(a, b, t);
}
vec3 row_colour(float x, float row) {
    return vec3(channel(x - deconvergence, row, 0), channel(x, row, 1), channel(x + deconvergence, row, 2));
}
vec3 beam(float d, vec3 c) {
    vec3 width = 0.3 + 0.2 * scan_fade * c;
    return exp(-pow(vec3(abs(d)) / width, vec3(2.0 * scan_shape)));
}

void main() {
    vec2 frag = vec2(gl_FragCoord.x, out_height - gl_FragCoord.y);
    vec2 uv = (frag - screen.xy) / screen.zw;
    vec2 c = uv * 2.0 - 1.0;
    c *= 1.0 + curvature * c.yx * c.yx;
    uv = c * 0.5 + 0.5;
    if (any(lessThan(uv, vec2(0.0))) || any(greaterThan(uv, vec2(1.0)))) { colour = vec4(0.0, 0.0, 0.0, 1.0); return; }

    vec2 p = uv * game;
    float row = p.y - 0.5;
    float r0 = floor(row), d = row - r0;
    vec3 c0 = row_colour(p.x, r0), c1 = row_colour(p.x, r0 + 1.0);
    vec3 flat_colour = mix(c0, c1, d);
    vec3 lines = c0 * beam(d, c0) + c1 * beam(1.0 - d, c1);
    vec3 light = mix(flat_colour, lines * 1.35, scan_strength);

    ivec2 q = ivec2(frag);
    int shift = shadow_mask != 0 ? (q.y / max(slot_height, 1)) % 2 * (mask_repeat / 2 + 1) : 0;
    int phosphor = (q.x / max(mask_scale, 1) + shift) % max(mask_repeat, 1);
    vec3 lit = vec3(0.35);
    lit[min(phosphor, 2)] = 1.5;
    vec3 mask = mix(vec3(1.0), lit, mask_strength);

    vec3 g = texture(glow, uv).rgb * glow_strength * 0.3;
    vec3 result = light * mask + g * mix(vec3(1.0), mask, glow_over);

    float edge = min(min(uv.x, 1.0 - uv.x) * screen.z, min(uv.y, 1.0 - uv.y) * screen.w);
    float rim = mix(border_bright, 1.0, smoothstep(0.0, max(border * screen.w / 1080.0, 1.0), edge));
    colour = vec4(pow(max(result * post, 0.0), vec3(1.0 / out_gamma)) * rim, 1.0);
})";

} // namespace

// Any early return destroys the half-made object, so the destructor has to cope with whatever was
// reached: no context, no functions, or a build that stopped midway. The window is borrowed and
// must outlive the object, because the destructor makes the context current on it.
std::unique_ptr<GlCrt> GlCrt::open(SDL_Window* window, bool vsync, std::string& error)
{
    if (!(SDL_GetWindowFlags(window) & SDL_WINDOW_OPENGL)) {
        error = "the window was not made for OpenGL";
        return nullptr;
    }
    // These attributes apply to contexts created afterwards, so they must come before
    // SDL_GL_CreateContext.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The constructor is private, which rules out make_unique here.
    std::unique_ptr<GlCrt> crt(new GlCrt);
    crt->window_ = window;
    crt->context_ = SDL_GL_CreateContext(window);
    if (!crt->context_) {
        error = fmt::format("no OpenGL 3.3 core context ({})", SDL_GetError());
        return nullptr;
    }
    crt->gl_ = std::make_unique<Gl>();
    std::string missing;
    if (!crt->gl_->load(missing)) {
        error = "the driver lacks" + missing;
        return nullptr;
    }
    if (!crt->build(error)) return nullptr;
    crt->set_vsync(vsync);
    return crt;
}

GlCrt::~GlCrt()
{
    // Without a context nothing was made on the card.
    if (!context_) return;
    // The delete calls act on the current context, which may be another one by now.
    SDL_GL_MakeCurrent(window_, context_);
    if (gl_ && gl_->DeleteTextures) {
        // GL ignores the name 0 in these calls, so objects that build did not reach need no check
        // of their own.
        gl_->DeleteTextures(1, &picture_);
        gl_->DeleteTextures(2, blur_);
        gl_->DeleteFramebuffers(2, frames_);
        gl_->DeleteVertexArrays(1, &vao_);
        gl_->DeleteProgram(blur_program_);
        gl_->DeleteProgram(tube_program_);
    }
    // The context goes last, after the objects that live in it; the window is left to its owner.
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
}

namespace {
// Links the shared vertex shader with the given fragment shader. Returns 0 on failure with the
// driver's logs appended to `error`, so text from an earlier call is kept.
unsigned compile(GlCrt::Gl& gl, const char* fragment, std::string& error)
{
    auto shader = [&](GLenum kind, const char* source) {
        GLuint s = gl.CreateShader(kind);
        gl.ShaderSource(s, 1, &source, nullptr);
        gl.CompileShader(s);
        GLint ok = 0;
        gl.GetShaderiv(s, GL_COMPILE_STATUS, &ok);
        // A failed compile only adds its log and carries on: the link then fails too, and that is
        // where the 0 comes from. Logs are cut at 1023 characters.
        if (!ok) {
            char log[1024] = {};
            gl.GetShaderInfoLog(s, sizeof log, nullptr, log);
            error += log;
        }
        return s;
    };
    GLuint v = shader(GL_VERTEX_SHADER, vertex_source), f = shader(GL_FRAGMENT_SHADER, fragment);
    GLuint program = gl.CreateProgram();
    gl.AttachShader(program, v);
    gl.AttachShader(program, f);
    gl.LinkProgram(program);
    // Attached shaders are only marked for deletion; GL frees them once the program is gone.
    gl.DeleteShader(v);
    gl.DeleteShader(f);
    GLint ok = 0;
    gl.GetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        gl.GetProgramInfoLog(program, sizeof log, nullptr, log);
        error += log;
        return 0;
    }
    return program;
}

// Reserves storage of the picture's size without filling it, and leaves the texture bound.
// `format` is how the card stores it; with a null pointer, GL_BGRA and `type` merely have to be a
// valid pair.
void texture(GlCrt::Gl& gl, GLuint t, GLint format, GLenum type, GLint filter)
{
    gl.BindTexture(GL_TEXTURE_2D, t);
    gl.TexImage2D(GL_TEXTURE_2D, 0, format, view_width, view_height, 0, GL_BGRA, type, nullptr);
    // The default minifying filter expects mipmaps, and without them the texture would count as
    // incomplete and read as black.
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // The blur reads past the borders; clamping repeats the edge pixel, where the default would
    // bring in colours from the opposite side.
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}
} // namespace

bool GlCrt::build(std::string& error)
{
    Gl& gl = *gl_;
    // Both programs are compiled before the check, so one error message can hold the logs of both.
    blur_program_ = compile(gl, blur_source, error);
    tube_program_ = compile(gl, tube_source, error);
    if (!blur_program_ || !tube_program_) {
        error = "the filter's program does not build: " + error;
        return false;
    }
    // A core profile refuses to draw without a vertex array, even though this one stays empty: the
    // vertex shader makes its corners from gl_VertexID.
    gl.GenVertexArrays(1, &vao_);
    gl.GenTextures(1, &picture_);
    texture(gl, picture_, GL_RGBA8, GL_UNSIGNED_BYTE, GL_LINEAR);
    gl.GenTextures(2, blur_);
    gl.GenFramebuffers(2, frames_);
    for (int i = 0; i < 2; ++i) {
        // Half floats, since linear light in 8 bits would lose the steps between dark colours. The
        // linear filter smooths the glow when the tube pass enlarges it. The first texture takes
        // the blur across, the second the finished glow.
        texture(gl, blur_[i], GL_RGBA16F, GL_FLOAT, GL_LINEAR);
        gl.BindFramebuffer(GL_FRAMEBUFFER, frames_[i]);
        gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, blur_[i], 0);
        if (gl.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            error = "the glow cannot be drawn off-screen";
            return false;
        }
    }
    // Framebuffer 0 is the window again.
    gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
}

// The swap interval belongs to the current context, hence the call before it. The result is not
// checked, so a refusal by the driver goes unreported.
void GlCrt::set_vsync(bool on)
{
    SDL_GL_MakeCurrent(window_, context_);
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

// Works on whichever context is current and does not select its own, so it belongs after show or
// set_vsync on the same object.
void GlCrt::finish() { gl_->Finish(); }

// Draws and presents one whole frame. Bindings, viewports and uniforms are set anew, so changed
// settings take effect at the next call without a rebuild. `argb` must hold 384 x 216 pixels
// without gaps between rows.
void GlCrt::show(const std::uint32_t* argb, const rt::CrtSettings& s)
{
    Gl& gl = *gl_;
    SDL_GL_MakeCurrent(window_, context_);
    gl.BindVertexArray(vao_);
    gl.ActiveTexture(GL_TEXTURE0);
    gl.BindTexture(GL_TEXTURE_2D, picture_);
    // Refills the storage reserved in build. The packed, reversed type reads each pixel as one
    // 32-bit number with blue in the lowest bits, which matches 0xAARRGGBB whatever the machine's
    // byte order.
    gl.TexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, view_width, view_height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, argb);

    // The glow, at the picture's own size.
    gl.UseProgram(blur_program_);
    // The viewport has to match the texture's size: the shader divides gl_FragCoord by it, so the
    // first fragment, at 0.5, reads at 0.5 / 384, the centre of the first pixel.
    gl.Viewport(0, 0, view_width, view_height);
    gl.Uniform1i(gl.GetUniformLocation(blur_program_, "source"), 0);
    // The shader divides by the square of the spread, so 0 must not reach it. Its loop stops 6
    // pixels out: at a spread of 3 the last weight is still exp(-2), about 0.14, and wider
    // settings are cut off more visibly.
    gl.Uniform1f(gl.GetUniformLocation(blur_program_, "spread"), static_cast<float>(std::max(s.glow_spread, 0.1)));
    for (int pass = 0; pass < 2; ++pass) {
        gl.BindFramebuffer(GL_FRAMEBUFFER, frames_[pass]);
        // The first pass reads the picture and writes blur_[0], the second reads blur_[0] and
        // writes blur_[1]. A pass must not read the texture it draws into, which GL leaves
        // undefined.
        gl.BindTexture(GL_TEXTURE_2D, pass == 0 ? picture_ : blur_[0]);
        gl.Uniform2f(gl.GetUniformLocation(blur_program_, "step_dir"), pass == 0 ? 1.0f / view_width : 0.0f,
                     pass == 0 ? 0.0f : 1.0f / view_height);
        // The second pass gets 1 because its source is linear already; raising it again would
        // darken the glow.
        gl.Uniform1f(gl.GetUniformLocation(blur_program_, "gamma"),
                     pass == 0 ? static_cast<float>(s.glow_gamma) : 1.0f);
        // The three vertices land at (-1, -1), (3, -1) and (-1, 3), so the visible square lies
        // wholly inside one triangle.
        gl.DrawArrays(GL_TRIANGLES, 0, 3);
    }

    // The tube, at the window's size.
    int w = 0, h = 0;
    // The size in real pixels, which on a high-density display can exceed the window's own. Asking
    // each frame lets a resize take effect without a call.
    SDL_GL_GetDrawableSize(window_, &w, &h);
    Rect r = crt_screen_rect({w, h}, s);
    gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    gl.Viewport(0, 0, w, h);
    gl.ClearColor(0, 0, 0, 1);
    gl.Clear(GL_COLOR_BUFFER_BIT);
    gl.UseProgram(tube_program_);
    // An unknown name gives location -1, which GL ignores silently, so a name misspelt here shows
    // up only as a setting without effect.
    auto u = [&](const char* name) { return gl.GetUniformLocation(tube_program_, name); };
    // Fit for float uniforms only: GL rejects a float call on an int or sampler, which is why
    // those go through Uniform1i.
    auto f = [&](const char* name, double v) { gl.Uniform1f(u(name), static_cast<float>(v)); };
    gl.ActiveTexture(GL_TEXTURE0);
    gl.BindTexture(GL_TEXTURE_2D, picture_);
    // The tube pass reads two textures at once, so the glow takes unit 1 beside the picture on
    // unit 0; the sampler uniforms below hold these unit numbers.
    gl.ActiveTexture(GL_TEXTURE1);
    gl.BindTexture(GL_TEXTURE_2D, blur_[1]);
    gl.Uniform1i(u("picture"), 0);
    gl.Uniform1i(u("glow"), 1);
    gl.Uniform2f(u("game"), view_width, view_height);
    gl.Uniform4f(u("screen"), static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.width),
                 static_cast<float>(r.height));
    // gl_FragCoord counts from the bottom and the rectangle from the top. The shader subtracts
    // from this height: of 1080 rows, the lowest at 0.5 becomes 1079.5.
    f("out_height", h);
    f("curvature", s.curvature);
    f("scan_strength", s.scanline_strength);
    f("scan_shape", s.scanline_shape);
    f("scan_fade", s.scanline_fade);
    f("mask_strength", s.mask_strength);
    f("glow_strength", s.glow_strength);
    f("glow_over", s.glow_over_mask);
    f("softness", s.softness);
    f("deconvergence", s.deconvergence);
    f("in_gamma", s.input_gamma);
    f("out_gamma", s.output_gamma);
    f("border", s.border_width);
    f("border_bright", s.border_brightness);
    f("post", s.post_brightness);
    // The shader raises the scale, repeat and slot height to at least 1 where it divides by them,
    // so a 0 passes through here unchanged.
    gl.Uniform1i(u("shadow_mask"), s.shadow_mask ? 1 : 0);
    gl.Uniform1i(u("mask_scale"), s.mask_scale);
    gl.Uniform1i(u("mask_repeat"), s.mask_repeat);
    gl.Uniform1i(u("slot_height"), s.slot_height);
    gl.DrawArrays(GL_TRIANGLES, 0, 3);
    gl.ActiveTexture(GL_TEXTURE0);
    // The frame becomes visible only now; with vsync on, the swap may wait for the display.
    SDL_GL_SwapWindow(window_);
}

} // namespace platform
