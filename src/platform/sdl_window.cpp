/*
 * Chooses between SDL's software and accelerated renderers and opens the window with the result.
 * An automatic choice is tested twice: first from the environment and device nodes, before any
 * window exists, then from the OpenGL renderer string once an accelerated renderer is there to
 * ask. If the second test finds a software rasteriser, that renderer is replaced on the same
 * window.
 */
#include "platform/sdl_window.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "model/types.h"

namespace tavik {

// An unset or empty variable means automatic. The match is case-sensitive, and `out` is left
// untouched on an error.
bool renderer_from_environment(RendererChoice& out, std::string& error) {
  const char* value = std::getenv("TAVIK_RENDERER");
  std::string v = value ? value : "";
  if (v.empty() || v == "auto") out = RendererChoice::automatic;
  else if (v == "software") out = RendererChoice::software;
  else if (v == "accelerated") out = RendererChoice::accelerated;
  else {
    error = "TAVIK_RENDERER must be software, accelerated or auto, not '" + v.substr(0, 40) + "'";
    return false;
  }
  return true;
}

bool opengl_is_software_only() {
  // A variable counts as set unless it is empty, "0" or "false", so LIBGL_ALWAYS_SOFTWARE=0 does
  // not force software.
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v && std::string(v) != "0" && std::string(v) != "false";
  };
  if (set("LIBGL_ALWAYS_SOFTWARE")) return true;
  if (const char* g = std::getenv("GALLIUM_DRIVER"); g && (names_software_rasteriser(g) || std::string(g) == "swr"))
    return true;
  // Without a device node of a graphics card, Mesa can only rasterise on the processor.
  namespace fs = std::filesystem;
  // With an error code, a missing /dev/dri gives an empty range instead of an exception, and the
  // function falls through to true.
  std::error_code ec;
  if (fs::exists("/dev/nvidia0", ec)) return false;
  for (const auto& entry : fs::directory_iterator("/dev/dri", ec)) {
    std::string name = entry.path().filename().string();
    // Names such as "renderD128" or "card0" count as a graphics card; other entries, such as
    // "by-path", do not.
    if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return false;
  }
  return true;
}

bool names_software_rasteriser(const std::string& gl_renderer) {
  std::string s = gl_renderer;
  // The words below are lower case, so "LLVMpipe" matches only after this step. An empty string
  // matches none, which lets a renderer that is not OpenGL pass as hardware.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const char* word : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader", "lavapipe"})
    if (s.find(word) != std::string::npos) return true;
  return false;
}

namespace {

constexpr int game_width = screen_width, game_height = screen_height;

// The OpenGL renderer string behind an accelerated SDL renderer, or empty when it is not OpenGL.
std::string gl_renderer_of(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return {};
  std::string name = info.name;
  // The prefix also covers "opengles2". The lookup below relies on the context SDL made current
  // when it created the renderer.
  if (name.rfind("opengl", 0) != 0) return {};
  using GetString = const unsigned char* (*)(unsigned);
  auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned gl_renderer = 0x1F01;
  const unsigned char* text = get ? get(gl_renderer) : nullptr;
  return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

// On success the caller owns both the window and the renderer. On failure `window` is null as
// well.
SDL_Renderer* open_window(RendererChoice choice, SDL_Window*& window, std::string& chosen, std::string& error) {
  bool software =
      choice == RendererChoice::software || (choice == RendererChoice::automatic && opengl_is_software_only());
  if (software) {
    // The window's own frame buffer, not one emulated through OpenGL.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  // The hints come before the window and renderer because SDL reads them while creating things.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, software ? "0" : "1");
  window = SDL_CreateWindow("Tavik Run", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, game_width, game_height,
                            SDL_WINDOW_RESIZABLE);
  if (!window) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_Renderer* renderer = nullptr;
  if (!software) {
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    // Only an automatic choice is second-guessed; an explicit "accelerated" keeps even a software
    // OpenGL.
    if (renderer && choice == RendererChoice::automatic && names_software_rasteriser(gl_renderer_of(renderer))) {
      // OpenGL turned out to run on the processor after all.
      SDL_DestroyRenderer(renderer);
      renderer = nullptr;
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
  }
  // Also reached when the accelerated renderer could not be created, even if it was asked for by
  // name; `chosen` then reports the software one.
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    // The error text is copied before the window is destroyed, since that call could change it.
    error = std::string("cannot open a renderer: ") + SDL_GetError();
    SDL_DestroyWindow(window);
    window = nullptr;
    return nullptr;
  }
  SDL_RendererInfo info;
  chosen = SDL_GetRendererInfo(renderer, &info) == 0 && info.name ? info.name : "unknown";
  // Drawing and mouse events are scaled to this size, so resizing the window leaves the game's
  // coordinates unchanged.
  SDL_RenderSetLogicalSize(renderer, game_width, game_height);
  return renderer;
}

}  // namespace tavik
