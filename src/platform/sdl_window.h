#pragma once
#include <SDL.h>

#include <string>

namespace tavik {

// Which SDL renderer draws the window. On a software OpenGL (Mesa's llvmpipe and the like) the
// accelerated renderer costs many times the CPU of SDL's own software renderer, so that one is
// used there; a real graphics card gets the accelerated renderer.
enum class RendererChoice { automatic, software, accelerated };

// Reads TAVIK_RENDERER ("software", "accelerated" or "auto"); anything else is an error.
bool renderer_from_environment(RendererChoice& out, std::string& error);

// True when OpenGL on this machine can only be a software rasteriser: no GPU device node, or
// the environment asks Mesa for software rendering. Cheap: loads no OpenGL library.
bool opengl_is_software_only();

// True when a renderer string of OpenGL names a software rasteriser.
bool names_software_rasteriser(const std::string& gl_renderer);

// Opens the game window and its renderer, logical size 840 x 600; null with `error`.
// `chosen` says which renderer it got ("software" or the accelerated driver's name).
SDL_Renderer* open_window(RendererChoice choice, SDL_Window*& window, std::string& chosen, std::string& error);

}  // namespace tavik
