/*
 * Collects the window's mouse and Back key events once per frame and holds the loop to about 30
 * frames a second. WindowInput::poll empties the SDL queue, clamps points to the screen and
 * returns false after a quit event; FramePacer::wait sleeps until a running deadline.
 */
#include "app/window_input.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>

namespace tavik {

bool WindowInput::poll(PointerInput& input, bool pointer) {
  bool open = true;
  polled_.clear();
  auto at = [](int x, int y, InputEvent::Type type) {
    return InputEvent{type, std::clamp(double(x), 0.0, double(screen_width)),
                      std::clamp(double(y), 0.0, double(screen_height))};
  };
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    switch (ev.type) {
      case SDL_QUIT: open = false; break;
      case SDL_MOUSEBUTTONDOWN:
        if (ev.button.button == SDL_BUTTON_LEFT) polled_.push_back(at(ev.button.x, ev.button.y, InputEvent::down));
        break;
      case SDL_MOUSEBUTTONUP:
        if (ev.button.button == SDL_BUTTON_LEFT) {
          // ScriptedPointer ignores the point of an up event, so a move carries the release
          // position.
          polled_.push_back(at(ev.button.x, ev.button.y, InputEvent::move));
          polled_.push_back(at(ev.button.x, ev.button.y, InputEvent::up));
        }
        break;
      case SDL_MOUSEMOTION: polled_.push_back(at(ev.motion.x, ev.motion.y, InputEvent::move)); break;
      case SDL_KEYDOWN:
        if (!ev.key.repeat && (ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_AC_BACK))
          input.back = true;
        break;
      default: break;
    }
  }
  // The queue is emptied and Back noted even when the pointer is not wanted.
  if (!pointer) return open;
  // A release that a modal dialog took in: the button is up although no event said so here.
  if (down_ && polled_.empty() && !(SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK))
    polled_.push_back({InputEvent::up, 0, 0});
  // The assignment from mouse_ replaces the whole input, so Back is carried across it.
  const bool back = input.back;
  input = mouse_.frame(&polled_);
  input.back = back;
  down_ = input.down;
  return open;
}

namespace {
long long now_us() {
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
constexpr long long frame_us = 1000000 / 30;
}  // namespace

FramePacer::FramePacer() : next_us_(now_us()) {}

void FramePacer::wait() {
  // Advancing from the old deadline, not from now, lets shorter waits make up a late frame, up to
  // five frames (166,665 microseconds) behind.
  next_us_ += frame_us;
  long long now = now_us();
  if (next_us_ > now) SDL_Delay(static_cast<Uint32>((next_us_ - now) / 1000));
  else if (now - next_us_ > frame_us * 5) next_us_ = now;  // fell far behind: do not race to catch up
}

}  // namespace tavik
