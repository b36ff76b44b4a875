#include "platform/sdl_canvas.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <fstream>
#include <sstream>

namespace tavik {

namespace {
constexpr int font0_size = 30;
constexpr int font1_size = 34;

std::string read_file(const std::string& path, bool& ok) {
  std::ifstream in(path, std::ios::binary);
  ok = static_cast<bool>(in);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void replace_colour(std::string& text, const std::string& from, const std::string& to) {
  // Colours are matched case-insensitively, with their '#'.
  std::string lower = text;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  std::string key = "#" + from;
  size_t pos = 0;
  while ((pos = lower.find(key, pos)) != std::string::npos) {
    text.replace(pos + 1, from.size(), to);
    lower.replace(pos + 1, from.size(), to);
    pos += key.size();
  }
}
}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, const ImageBank& images)
    : renderer_(renderer), images_(images), textures_(static_cast<size_t>(images.size()), nullptr) {
  scene_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
}

SdlCanvas::~SdlCanvas() {
  for (auto* t : textures_)
    if (t) SDL_DestroyTexture(t);
  for (auto& [key, cached] : text_cache_) SDL_DestroyTexture(cached.texture);
  if (scene_) SDL_DestroyTexture(scene_);
  for (auto* f : fonts_)
    if (f) TTF_CloseFont(f);
}

bool SdlCanvas::load_fonts(const std::string& font0_path, const std::string& font1_path, std::string& error) {
  fonts_[0] = TTF_OpenFont(font0_path.c_str(), font0_size);
  if (!fonts_[0]) {
    error = "font0: cannot open " + font0_path;
    return false;
  }
  fonts_[1] = TTF_OpenFont(font1_path.c_str(), font1_size);
  if (!fonts_[1]) {
    error = "font1: cannot open " + font1_path;
    return false;
  }
  return true;
}

SDL_Surface* SdlCanvas::rasterise(ImageId id, std::string& error) {
  const ImageInfo& info = images_.info(id);
  std::string path = images_.folder() + "/" + info.file;
  bool ok = false;
  std::string text = read_file(path, ok);
  if (!ok) {
    error = "image '" + info.name + "': cannot read " + path;
    return nullptr;
  }
  for (auto& [from, to] : info.colour_swaps) replace_colour(text, from, to);
  SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  SDL_Surface* loaded = rw ? IMG_LoadSVG_RW(rw) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!loaded) {
    error = "image '" + info.name + "': " + path + " is not a readable SVG";
    return nullptr;
  }
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!surface) {
    error = "image '" + info.name + "': cannot convert";
    return nullptr;
  }
  if (surface->w < info.frame_w * info.frames || surface->h < info.frame_h) {
    error = "image '" + info.name + "': " + path + " is " + std::to_string(surface->w) + "x" +
            std::to_string(surface->h) + ", smaller than its " + std::to_string(info.frames) + " frames of " +
            std::to_string(info.frame_w) + "x" + std::to_string(info.frame_h);
    SDL_FreeSurface(surface);
    return nullptr;
  }
  SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
  std::lock_guard<std::mutex> hold(font_lock_);
  for (const ImageLabel& label : info.labels) {
    TTF_Font* base = fonts_[label.font == Font::font1 ? 1 : 0];
    if (!base) continue;
    TTF_SetFontSize(base, label.size);
    SDL_Color colour{static_cast<Uint8>(label.colour >> 16), static_cast<Uint8>(label.colour >> 8),
                     static_cast<Uint8>(label.colour), 255};
    SDL_Surface* t = TTF_RenderUTF8_Blended(base, label.text.c_str(), colour);
    if (t) {
      SDL_SetSurfaceBlendMode(t, SDL_BLENDMODE_BLEND);
      for (int f = 0; f < info.frames; ++f) {
        int x = static_cast<int>(label.x) + f * info.frame_w;
        if (label.align == 'c') x -= t->w / 2;
        SDL_Rect dst{x, static_cast<int>(label.y), t->w, t->h};
        SDL_BlitSurface(t, nullptr, surface, &dst);
      }
      SDL_FreeSurface(t);
    }
    TTF_SetFontSize(base, label.font == Font::font1 ? font1_size : font0_size);
  }
  return surface;
}

bool SdlCanvas::prepare(ImageId id, std::string& error) {
  if (textures_[static_cast<size_t>(id)]) return true;
  SDL_Surface* surface = rasterise(id, error);
  if (!surface) return false;
  SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (!tex) {
    error = "image '" + images_.info(id).name + "': cannot make a texture";
    return false;
  }
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  textures_[static_cast<size_t>(id)] = tex;
  return true;
}

bool SdlCanvas::prepare_all(std::string& error) {
  // The SVGs are rasterised on worker threads; textures are made here, on the drawing thread.
  const int n = images_.size();
  std::vector<SDL_Surface*> surfaces(static_cast<size_t>(n), nullptr);
  std::vector<std::string> errors(static_cast<size_t>(n));
  std::atomic<int> next{0};
  auto work = [&] {
    for (int id; (id = next++) < n;) surfaces[static_cast<size_t>(id)] = rasterise(id, errors[static_cast<size_t>(id)]);
  };
  unsigned count = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < count; ++t) workers.emplace_back(work);
  for (auto& t : workers) t.join();
  bool ok = true;
  for (int id = 0; id < n; ++id) {
    SDL_Surface* surface = surfaces[static_cast<size_t>(id)];
    if (!surface) {
      if (ok) error = errors[static_cast<size_t>(id)];
      ok = false;
      continue;
    }
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!tex) {
      if (ok) error = "image '" + images_.info(id).name + "': cannot make a texture";
      ok = false;
      continue;
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    if (textures_[static_cast<size_t>(id)]) SDL_DestroyTexture(textures_[static_cast<size_t>(id)]);
    textures_[static_cast<size_t>(id)] = tex;
  }
  return ok;
}

void SdlCanvas::begin_frame(double tilt_degrees) {
  tilt_ = tilt_degrees;
  SDL_SetRenderTarget(renderer_, scene_);
  SDL_SetRenderDrawColor(renderer_, 20, 40, 24, 255);
  SDL_RenderClear(renderer_);
}

void SdlCanvas::draw_image(ImageId image, int sub_image, double sx, double sy) {
  std::string error;
  if (!prepare(image, error)) return;  // checked at start-up; a late failure draws nothing
  const ImageInfo& info = images_.info(image);
  SDL_Rect src{sub_image * info.frame_w, 0, info.frame_w, info.frame_h};
  SDL_Rect dst{static_cast<int>(std::floor(sx)), static_cast<int>(std::floor(sy)), info.frame_w, info.frame_h};
  SDL_RenderCopy(renderer_, textures_[static_cast<size_t>(image)], &src, &dst);
}

void SdlCanvas::draw_text(Font font, int colour, double sx, double sy, std::string_view text) {
  TTF_Font* f = fonts_[font == Font::font1 ? 1 : 0];
  if (!f || text.empty()) return;
  std::string key = std::to_string(static_cast<int>(font)) + ":" + std::to_string(colour) + ":" + std::string(text);
  auto it = text_cache_.find(key);
  if (it == text_cache_.end()) {
    if (text_cache_.size() > 512) {
      for (auto& [k, cached] : text_cache_) SDL_DestroyTexture(cached.texture);
      text_cache_.clear();
    }
    SDL_Color c{static_cast<Uint8>((colour >> 16) & 255), static_cast<Uint8>((colour >> 8) & 255),
                static_cast<Uint8>(colour & 255), 255};
    std::string s(text);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(f, s.c_str(), c);
    if (!surface) return;
    // A dark rim keeps white text readable over any background.
    SDL_Color rim{40, 24, 10, 255};
    SDL_Surface* shadow = TTF_RenderUTF8_Blended(f, s.c_str(), rim);
    SDL_Surface* both = SDL_CreateRGBSurfaceWithFormat(0, surface->w + 3, surface->h + 3, 32, SDL_PIXELFORMAT_ARGB8888);
    if (both && shadow) {
      SDL_SetSurfaceBlendMode(shadow, SDL_BLENDMODE_BLEND);
      SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
      SDL_Rect d{2, 2, shadow->w, shadow->h};
      SDL_BlitSurface(shadow, nullptr, both, &d);
      d = {0, 0, surface->w, surface->h};
      SDL_BlitSurface(surface, nullptr, both, &d);
    }
    SDL_Surface* use = both ? both : surface;
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, use);
    CachedText cached{tex, use->w, use->h};
    SDL_FreeSurface(surface);
    if (shadow) SDL_FreeSurface(shadow);
    if (both) SDL_FreeSurface(both);
    if (!tex) return;
    it = text_cache_.emplace(key, cached).first;
  }
  SDL_Rect dst{static_cast<int>(std::floor(sx)), static_cast<int>(std::floor(sy)), it->second.w, it->second.h};
  SDL_RenderCopy(renderer_, it->second.texture, nullptr, &dst);
}

void SdlCanvas::end_frame(int64_t) {
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_Rect dst{0, 0, width, height};
  if (tilt_ == 0) SDL_RenderCopy(renderer_, scene_, nullptr, &dst);
  else SDL_RenderCopyEx(renderer_, scene_, nullptr, &dst, -tilt_, nullptr, SDL_FLIP_NONE);
}

bool SdlCanvas::save_png(const std::string& path, std::string& error) {
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!shot) {
    error = "cannot make a picture";
    return false;
  }
  SDL_Rect all{0, 0, width, height};
  SDL_SetRenderTarget(renderer_, scene_);
  SDL_RenderReadPixels(renderer_, &all, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch);
  SDL_SetRenderTarget(renderer_, nullptr);
  bool ok = IMG_SavePNG(shot, path.c_str()) == 0;
  SDL_FreeSurface(shot);
  if (!ok) error = "cannot write " + path;
  return ok;
}

}  // namespace tavik
