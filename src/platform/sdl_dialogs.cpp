/*
 * Runs a modal text prompt inside the game's window, plus a plain message box. While the prompt is
 * open it has its own event loop: the screen is captured once, each pass handles the waiting
 * events, and the whole dialog is then redrawn over that capture. Drawing and mouse tests share
 * the same rectangles, in the 840 x 600 logical coordinates that the renderer is set to. A
 * cancelled prompt and a closed window both come back as no answer; only the quit flag tells them
 * apart.
 */
#include "platform/sdl_dialogs.h"

#include <cstring>

namespace tavik {

namespace {

// Where the dialog and its two buttons lie on the 840 x 600 screen.
constexpr SDL_Rect panel{170, 190, 500, 220};
constexpr SDL_Rect field{200, 270, 440, 50};
constexpr SDL_Rect ok_button{380, 345, 120, 45};
constexpr SDL_Rect cancel_button{520, 345, 120, 45};

bool inside(const SDL_Rect& r, int x, int y) { return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h; }

// Removes the last character of a UTF-8 text.
void erase_last(std::string& s) {
  // Continuation bytes have the form 10xxxxxx, so bytes are dropped until a lead or ASCII byte has
  // gone. For "é" (C3 A9), A9 goes first, then C3 ends the loop. An empty text stays empty.
  while (!s.empty()) {
    unsigned char c = static_cast<unsigned char>(s.back());
    s.pop_back();
    if ((c & 0xC0) != 0x80) break;
  }
}

void fill(SDL_Renderer* r, const SDL_Rect& rect, Uint8 red, Uint8 green, Uint8 blue, Uint8 alpha = 255) {
  SDL_SetRenderDrawColor(r, red, green, blue, alpha);
  SDL_RenderFillRect(r, &rect);
}

}  // namespace

// The picture on the screen when the dialog opens, to draw the dialog over.
SDL_Texture* SdlDialogs::grab_screen() {
  // The caller destroys the returned texture. Null means the capture failed, and the dialog then
  // appears on a plain backdrop.
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Texture* t = nullptr;
  if (shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0)
    t = SDL_CreateTextureFromSurface(renderer_, shot);
  if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);  // the screen's pixels carry no alpha
  if (shot) SDL_FreeSurface(shot);
  return t;
}

void SdlDialogs::draw(SDL_Texture* behind, const std::string& question, const std::string& text, bool caret) {
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 20, 40, 24, 255);
  SDL_RenderClear(renderer_);
  SDL_Rect all{0, 0, SdlCanvas::width, SdlCanvas::height};
  if (behind) SDL_RenderCopy(renderer_, behind, nullptr, &all);
  // Without blending, the next fill would be solid black. With it, alpha 150 of 255 leaves about
  // 41% of the captured picture's brightness.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  fill(renderer_, all, 0, 0, 0, 150);
  fill(renderer_, panel, 46, 92, 40);
  fill(renderer_, {panel.x + 6, panel.y + 6, panel.w - 12, panel.h - 12}, 250, 206, 60);
  fill(renderer_, field, 255, 255, 255);
  fill(renderer_, ok_button, 46, 92, 40);
  fill(renderer_, cancel_button, 150, 60, 40);
  const int black = 0;
  canvas_.draw_text(Font::font1, black, panel.x + 30, panel.y + 22, question);
  canvas_.draw_text(Font::font0, black, field.x + 12, field.y + 8, text + (caret ? "|" : ""));
  canvas_.draw_text(Font::font1, white, ok_button.x + 38, ok_button.y + 6, "OK");
  canvas_.draw_text(Font::font1, white, cancel_button.x + 14, cancel_button.y + 6, "Cancel");
  SDL_RenderPresent(renderer_);
}

std::optional<std::string> SdlDialogs::prompt(const std::string& question, const std::string& default_value) {
  std::string text = default_value.substr(0, max_answer_bytes);
  std::optional<std::string> answer;
  bool done = false;
  SDL_Texture* behind = grab_screen();
  SDL_StartTextInput();
  SDL_Rect where = field;
  SDL_SetTextInputRect(&where);
  for (int tick = 0; !done; ++tick) {
    SDL_Event ev;
    // Stops polling once the dialog is decided, so later events stay queued for the game's own
    // loop.
    while (!done && SDL_PollEvent(&ev)) {
      switch (ev.type) {
        case SDL_QUIT:
          quit_ = true;
          done = true;
          break;
        case SDL_TEXTINPUT:
          // The limit counts bytes, and input that would pass it is dropped whole: at 63 bytes an
          // "a" still fits, but a two-byte "é" does not.
          if (text.size() + std::strlen(ev.text.text) <= max_answer_bytes) text += ev.text.text;
          break;
        case SDL_KEYDOWN:
          if (ev.key.keysym.sym == SDLK_BACKSPACE) erase_last(text);
          else if (ev.key.keysym.sym == SDLK_RETURN || ev.key.keysym.sym == SDLK_KP_ENTER) answer = text, done = true;
          else if (ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_AC_BACK) done = true;
          break;
        case SDL_MOUSEBUTTONUP:
          if (ev.button.button != SDL_BUTTON_LEFT) break;
          // An empty field confirmed here is still an answer, an empty string, unlike the nullopt
          // of a cancel.
          if (inside(ok_button, ev.button.x, ev.button.y)) answer = text, done = true;
          else if (inside(cancel_button, ev.button.x, ev.button.y)) done = true;
          break;
        default: break;
      }
    }
    if (!done) {
      // The caret is shown for ticks 0 to 14, hidden for 15 to 29, and so on, about a quarter of a
      // second or more each way.
      draw(behind, question, text, (tick / 15) % 2 == 0);
      SDL_Delay(16);
    }
  }
  SDL_StopTextInput();
  if (behind) SDL_DestroyTexture(behind);
  return answer;
}

void SdlDialogs::message(const std::string& text) {
  // Blocks until the player dismisses the box.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Tavik Run", text.c_str(), window_);
}

}  // namespace tavik
