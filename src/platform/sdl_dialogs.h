#pragma once
#include <SDL.h>

#include <optional>
#include <string>

#include "model/services.h"
#include "platform/sdl_canvas.h"

namespace tavik {

// The text prompt and the message box of a window. The prompt is a modal dialog that the game
// draws over its last picture and fills from SDL's text input: Enter or OK answers, Escape or
// Cancel cancels. The message box is SDL's own.
class SdlDialogs : public Dialogs {
 public:
  static constexpr size_t max_answer_bytes = 64;

  SdlDialogs(SDL_Window* window, SDL_Renderer* renderer, SdlCanvas& canvas)
      : window_(window), renderer_(renderer), canvas_(canvas) {}
  std::optional<std::string> prompt(const std::string& question, const std::string& default_value) override;
  void message(const std::string& text) override;
  // Whether the window was closed while a prompt was open (the game then ends).
  bool quit_requested() const { return quit_; }

 private:
  SDL_Texture* grab_screen();
  void draw(SDL_Texture* behind, const std::string& question, const std::string& text, bool caret);

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  SdlCanvas& canvas_;
  bool quit_ = false;
};

}  // namespace tavik
