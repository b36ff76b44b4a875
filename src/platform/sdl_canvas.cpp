/*
 * Draws the game with an SDL renderer: SVG files become surfaces, surfaces become textures, and
 * textures are copied to the screen, or to a scene texture when the frame is tilted. request()
 * queues images for worker threads, which run rasterise() and leave the surfaces in slots_;
 * collect() turns those into textures on the renderer's thread. queue_lock_ guards the queue, the
 * slots and the stop flag. Without workers, prepare() does both steps on the spot. Fonts have to
 * be loaded before images are rasterised, as a label whose font is missing is skipped.
 */
#include "platform/sdl_canvas.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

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

// Searches a lowercase copy and makes each change in both strings, so that positions stay equal.
// from must be given in lower case and without '#': from ff0000 to 00ff00 turns #FF0000 into
// #00ff00.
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
    : renderer_(renderer),
      images_(images),
      textures_(static_cast<size_t>(images.size()), nullptr),
      slots_(static_cast<size_t>(images.size())) {}

SdlCanvas::~SdlCanvas() {
  {
    // Set under the lock, so that a worker between testing the flag and falling asleep cannot miss
    // the wake-up.
    std::lock_guard<std::mutex> hold(queue_lock_);
    stopping_ = true;
  }
  work_ready_.notify_all();
  // Joined before anything is freed, because a worker may still be using the fonts and may leave
  // one last surface in its slot.
  for (auto& t : workers_) t.join();
  for (auto& slot : slots_)
    if (slot.surface) SDL_FreeSurface(slot.surface);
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

// Runs on worker threads as well as on the calling thread, so it must not touch the renderer or
// the textures. The caller owns the surface returned; null comes with a message in error.
SDL_Surface* SdlCanvas::rasterise(ImageId id, std::string& error) {
  const ImageInfo& info = images_.info(id);
  std::string path = images_.folder() + "/" + info.file;
  bool ok = false;
  std::string text = read_file(path, ok);
  if (!ok) {
    error = "image '" + info.name + "': cannot read " + path;
    return nullptr;
  }
  // Swaps run in order over the same text, so a later one also changes what an earlier one wrote:
  // a to b, then b to c, leaves c.
  for (auto& [from, to] : info.colour_swaps) replace_colour(text, from, to);
  // The stream reads directly from text, which must live until the picture is loaded. An empty
  // file gives no stream and ends in the same error as a broken one.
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
  // Frames stand side by side in one row: 4 frames of 50x60 need at least 200x60. A larger picture
  // is accepted.
  if (surface->w < info.frame_w * info.frames || surface->h < info.frame_h) {
    error = "image '" + info.name + "': " + path + " is " + std::to_string(surface->w) + "x" +
            std::to_string(surface->h) + ", smaller than its " + std::to_string(info.frames) + " frames of " +
            std::to_string(info.frame_w) + "x" + std::to_string(info.frame_h);
    SDL_FreeSurface(surface);
    return nullptr;
  }
  SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
  // Setting a size changes a font object that the workers share, so they draw labels one at a
  // time.
  std::lock_guard<std::mutex> hold(font_lock_);
  for (const ImageLabel& label : info.labels) {
    TTF_Font* base = fonts_[label.font == Font::font1 ? 1 : 0];
    if (!base) continue;
    TTF_SetFontSize(base, label.size);
    // The colour is packed as 0xRRGGBB and each cast keeps the low byte: 0x102030 gives 0x10, 0x20
    // and 0x30.
    SDL_Color colour{static_cast<Uint8>(label.colour >> 16), static_cast<Uint8>(label.colour >> 8),
                     static_cast<Uint8>(label.colour), 255};
    SDL_Surface* t = TTF_RenderUTF8_Blended(base, label.text.c_str(), colour);
    if (t) {
      SDL_SetSurfaceBlendMode(t, SDL_BLENDMODE_BLEND);
      for (int f = 0; f < info.frames; ++f) {
        // The label is repeated at the same place in each frame: x 10 with frames 50 wide gives
        // 10, 60, 110. With 'c', x is the middle, so a text 20 wide starts at 0, 50, 100.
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

// Takes over the surface and frees it whether or not a texture can be made. There may already be a
// texture when prepare() made one while a worker was busy with the same image; the new one
// replaces it.
bool SdlCanvas::make_texture(ImageId id, SDL_Surface* surface, std::string& error) {
  SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (!tex) {
    error = "image '" + images_.info(id).name + "': cannot make a texture";
    return false;
  }
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  if (textures_[static_cast<size_t>(id)]) SDL_DestroyTexture(textures_[static_cast<size_t>(id)]);
  textures_[static_cast<size_t>(id)] = tex;
  return true;
}

bool SdlCanvas::prepare(ImageId id, std::string& error) {
  if (textures_[static_cast<size_t>(id)]) return true;
  SDL_Surface* surface = rasterise(id, error);
  return surface && make_texture(id, surface, error);
}

void SdlCanvas::start_workers(int count) {
  for (int t = 0; t < count; ++t) workers_.emplace_back([this] { worker(); });
}

// Takes one image at a time and gives up the lock while rasterising, so that the drawing thread
// can queue and collect meanwhile.
void SdlCanvas::worker() {
  std::unique_lock<std::mutex> hold(queue_lock_);
  for (;;) {
    work_ready_.wait(hold, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    ImageId id = queue_.front();
    queue_.pop_front();
    Slot& slot = slots_[static_cast<size_t>(id)];
    if (slot.stage != Stage::queued) continue;
    slot.stage = Stage::working;
    hold.unlock();
    std::string error;
    SDL_Surface* surface = rasterise(id, error);
    hold.lock();
    Slot& done = slots_[static_cast<size_t>(id)];
    // The stage may have changed while the lock was open. A release followed by a new request can
    // even put two workers on one image; the first to finish stores its surface, and the other
    // finds the stage moved on and frees its own.
    if (done.stage != Stage::working) {
      // Released while it was being made.
      if (surface) SDL_FreeSurface(surface);
    } else if (surface) {
      done.stage = Stage::rasterised;
      done.surface = surface;
    } else {
      done.stage = Stage::failed;
      done.error = error;
    }
    // Failures wake the waiting thread too, or wait_ready() would sleep on for a surface that does
    // not come.
    work_done_.notify_all();
  }
}

// Queues only images with no texture and stage none. Those queued, in work, finished or failed
// keep their stage, so a request may be repeated freely and a failed image is not tried again.
void SdlCanvas::request(const std::vector<ImageId>& first, const std::vector<ImageId>& then) {
  std::lock_guard<std::mutex> hold(queue_lock_);
  bool any = false;
  for (const auto* list : {&first, &then})
    for (ImageId id : *list) {
      Slot& slot = slots_[static_cast<size_t>(id)];
      if (textures_[static_cast<size_t>(id)] || slot.stage != Stage::none) continue;
      slot.stage = Stage::queued;
      queue_.push_back(id);
      any = true;
    }
  // The images needed first move to the front, in their order.
  for (auto it = first.rbegin(); it != first.rend(); ++it) {
    // Going backwards and pushing each to the front keeps the given order: with A B C D queued and
    // first holding C and D, D moves up, then C, which leaves C D A B. Images queued by earlier
    // calls move up as well.
    if (slots_[static_cast<size_t>(*it)].stage != Stage::queued) continue;
    auto at = std::find(queue_.begin(), queue_.end(), *it);
    if (at != queue_.end()) queue_.erase(at);
    queue_.push_front(*it);
  }
  if (any) work_ready_.notify_all();
}

// keep is indexed by image id and must cover all images. An image in work is set to none, which
// tells its worker to discard the surface.
void SdlCanvas::release_unless(const std::vector<bool>& keep) {
  std::lock_guard<std::mutex> hold(queue_lock_);
  for (size_t id = 0; id < textures_.size(); ++id) {
    if (keep[id]) continue;
    Slot& slot = slots_[id];
    if (slot.surface) SDL_FreeSurface(slot.surface);
    slot.surface = nullptr;
    // A failure is kept so that collect() can still report it.
    if (slot.stage != Stage::failed) slot.stage = Stage::none;
    if (textures_[id]) SDL_DestroyTexture(textures_[id]);
    textures_[id] = nullptr;
  }
  // Released images must leave the queue, or a later request() would enter them a second time.
  queue_.erase(std::remove_if(queue_.begin(), queue_.end(),
                              [&](ImageId id) { return slots_[static_cast<size_t>(id)].stage != Stage::queued; }),
               queue_.end());
}

bool SdlCanvas::collect(std::string& error) {
  // Surfaces are taken out under the lock and uploaded after it is given up, so that workers need
  // not wait for the uploads.
  std::vector<std::pair<ImageId, SDL_Surface*>> made;
  {
    std::lock_guard<std::mutex> hold(queue_lock_);
    for (size_t id = 0; id < slots_.size(); ++id) {
      Slot& slot = slots_[id];
      if (slot.stage == Stage::failed) {
        error = slot.error;
        return false;
      }
      if (slot.stage == Stage::rasterised) {
        made.emplace_back(static_cast<ImageId>(id), slot.surface);
        slot.surface = nullptr;
        // From here the texture marks the image as done. With the stage back at none, request()
        // can queue the image again after a release.
        slot.stage = Stage::none;
      }
    }
  }
  bool ok = true;
  // Goes on after a failure, as make_texture() also frees the surfaces; error then tells of the
  // last one that failed.
  for (auto [id, surface] : made)
    if (!make_texture(id, surface, error)) ok = false;
  return ok;
}

// Blocks until all of ids have textures. A failed image outside ids ends the wait too, since
// collect() reports any failure.
bool SdlCanvas::wait_ready(const std::vector<ImageId>& ids, std::string& error) {
  std::vector<ImageId> missing;
  for (ImageId id : ids)
    if (!ready(id)) missing.push_back(id);
  if (missing.empty()) return true;
  if (workers_.empty()) {
    for (ImageId id : missing)
      if (!prepare(id, error)) return false;
    return true;
  }
  request(missing);
  for (;;) {
    if (!collect(error)) return false;
    bool all = true;
    for (ImageId id : missing)
      if (!ready(id)) all = false;
    if (all) return true;
    std::unique_lock<std::mutex> hold(queue_lock_);
    // The condition is tested under the lock before sleeping, so a surface finished since
    // collect() is not missed.
    work_done_.wait(hold, [&] {
      for (ImageId id : missing) {
        Stage s = slots_[static_cast<size_t>(id)].stage;
        if (s == Stage::rasterised || s == Stage::failed) return true;
      }
      return false;
    });
  }
}

// Counts 4 bytes for each pixel of the frames: 4 frames of 50x60 make 48000. Cached texts and the
// scene texture are left out.
size_t SdlCanvas::texture_bytes() const {
  size_t bytes = 0;
  for (size_t id = 0; id < textures_.size(); ++id)
    if (textures_[id]) {
      const ImageInfo& info = images_.info(static_cast<ImageId>(id));
      bytes += static_cast<size_t>(info.frame_w) * info.frames * info.frame_h * 4;
    }
  return bytes;
}

void SdlCanvas::begin_frame(double tilt_degrees) {
  tilt_ = tilt_degrees;
  if (tilt_ != 0) {
    // A tilted frame is drawn into the scene target first and turned onto the screen at its end.
    if (!scene_) {
      scene_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
      if (scene_) SDL_SetTextureScaleMode(scene_, SDL_ScaleModeLinear);
    }
    // If the scene texture could not be made, null selects the screen: the frame is drawn untilted
    // and end_frame() has nothing to turn.
    SDL_SetRenderTarget(renderer_, scene_);
  }
  SDL_SetRenderDrawColor(renderer_, 20, 40, 24, 255);
  SDL_RenderClear(renderer_);
}

void SdlCanvas::draw_image(ImageId image, int sub_image, double sx, double sy) {
  if (!textures_[static_cast<size_t>(image)]) {
    std::string error;
    // Here a missing picture is counted, requested and left out of this frame, so that drawing
    // does not stall on a file.
    if (!prepare_on_draw) {
      ++late_;
      request({image});
      return;
    }
    if (!prepare(image, error)) {
      // Every file is checked at start; one that still fails to rasterise ends the run.
      if (draw_error_.empty()) draw_error_ = error;
      return;
    }
  }
  const ImageInfo& info = images_.info(image);
  // sub_image selects the column: 2 with frames 50 wide reads from x 100. It has to lie within 0
  // to frames - 1.
  SDL_Rect src{sub_image * info.frame_w, 0, info.frame_w, info.frame_h};
  // floor rounds the same way on both sides of zero, where a bare cast would turn both -0.5 and
  // 0.5 into 0 and make movement uneven at the edge.
  SDL_Rect dst{static_cast<int>(std::floor(sx)), static_cast<int>(std::floor(sy)), info.frame_w, info.frame_h};
  SDL_RenderCopy(renderer_, textures_[static_cast<size_t>(image)], &src, &dst);
}

// Each text is kept as a texture, so one repeated in later frames is not rendered again.
void SdlCanvas::draw_text(Font font, int colour, double sx, double sy, std::string_view text) {
  TTF_Font* f = fonts_[font == Font::font1 ? 1 : 0];
  if (!f || text.empty()) return;
  // The text comes last in the key, so colons inside it cannot make two different entries look
  // alike.
  std::string key = std::to_string(static_cast<int>(font)) + ":" + std::to_string(colour) + ":" + std::string(text);
  auto it = text_cache_.find(key);
  if (it == text_cache_.end()) {
    // Texts that keep changing would fill the cache without end, so it is emptied whole when a new
    // text finds more than 512 entries.
    if (text_cache_.size() > 512) {
      for (auto& [k, cached] : text_cache_) SDL_DestroyTexture(cached.texture);
      text_cache_.clear();
    }
    SDL_Color c{static_cast<Uint8>((colour >> 16) & 255), static_cast<Uint8>((colour >> 8) & 255),
                static_cast<Uint8>(colour & 255), 255};
    // SDL_ttf needs a terminated string, which a string_view does not promise.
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
      // The dark copy lies 2 pixels right and down, which is why the joint surface is larger than
      // the text. The coloured text goes on last and covers it.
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
  if (tilt_ == 0 || !scene_) return;
  SDL_SetRenderTarget(renderer_, nullptr);
  // Black fills the corners that the turned scene leaves uncovered.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_Rect dst{0, 0, width, height};
  // SDL turns clockwise for positive angles, so a positive tilt turns the scene anticlockwise,
  // about its middle as no centre is given.
  SDL_RenderCopyEx(renderer_, scene_, nullptr, &dst, -tilt_, nullptr, SDL_FLIP_NONE);
}

// Stands outside begin_frame() and end_frame() and presents at once. It loads nothing: without a
// texture just the background colour is shown.
void SdlCanvas::show_picture(ImageId image) {
  SDL_SetRenderDrawColor(renderer_, 20, 40, 24, 255);
  SDL_RenderClear(renderer_);
  if (image != no_image && textures_[static_cast<size_t>(image)]) {
    const ImageInfo& info = images_.info(image);
    SDL_Rect src{0, 0, info.frame_w, info.frame_h};
    SDL_Rect dst{0, 0, info.frame_w, info.frame_h};
    SDL_RenderCopy(renderer_, textures_[static_cast<size_t>(image)], &src, &dst);
  }
  SDL_RenderPresent(renderer_);
}

namespace {

// An SDL stream that collects what is written into memory, so that a picture is encoded whole
// before its file is written, and every write of the file can be checked.
Sint64 memory_size(SDL_RWops* rw) {
  return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1)->size());
}
// The PNG is written from front to back, so the stream can refuse to seek and has nothing to read.
Sint64 memory_seek(SDL_RWops*, Sint64, int) { return -1; }
size_t memory_read(SDL_RWops*, void*, size_t, size_t) { return 0; }
size_t memory_write(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  auto* out = static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1);
  const auto* bytes = static_cast<const uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size * count);
  // SDL expects the number of items here, not of bytes.
  return count;
}
int memory_close(SDL_RWops* rw) {
  // Frees the stream alone; the vector belongs to the caller of encode_png().
  SDL_FreeRW(rw);
  return 0;
}

bool encode_png(SDL_Surface* shot, std::vector<uint8_t>& out) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return false;
  rw->size = memory_size;
  rw->seek = memory_seek;
  rw->read = memory_read;
  rw->write = memory_write;
  rw->close = memory_close;
  rw->hidden.unknown.data1 = &out;
  // The 1 makes the encoder close the stream through memory_close(), so rw must not be used or
  // freed afterwards.
  return IMG_SavePNG_RW(shot, rw, 1) == 0 && !out.empty();
}

bool write_file(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // Buffered bytes may fail to reach the disk only at the flush or the close, so both results
  // count. Separate statements make sure the file is closed even after an earlier failure.
  ok &= std::fflush(f) == 0;
  ok &= std::fclose(f) == 0;
  return ok;
}

}  // namespace

bool SdlCanvas::save_png(const std::string& path, std::string& error) {
  // The screen holds the picture as shown; a window larger than the game is scaled back to 840 x 600.
  int out_w = 0, out_h = 0;
  SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
  float scale_x = 1, scale_y = 1;
  SDL_RenderGetScale(renderer_, &scale_x, &scale_y);
  // Reads the pixels at window size: a scale of 1.5 gives 1260 x 900. If that is empty or larger
  // than the output, the game's own size is used.
  int read_w = static_cast<int>(std::lround(width * scale_x)), read_h = static_cast<int>(std::lround(height * scale_y));
  if (read_w <= 0 || read_h <= 0 || read_w > out_w || read_h > out_h) read_w = width, read_h = height;
  SDL_Surface* read = SDL_CreateRGBSurfaceWithFormat(0, read_w, read_h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  bool ok = read && shot &&
            SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, read->pixels, read->pitch) == 0;
  if (ok && read_w == width && read_h == height) SDL_BlitSurface(read, nullptr, shot, nullptr);
  else if (ok) SDL_BlitScaled(read, nullptr, shot, nullptr);
  if (!ok) error = "cannot read the picture of " + path + ": " + SDL_GetError();
  std::vector<uint8_t> png;
  // The file is opened only after encoding has succeeded, so a failure here leaves an existing
  // file untouched.
  if (ok && !encode_png(shot, png)) {
    ok = false;
    error = "cannot make the picture for " + path;
  } else if (ok && !write_file(path, png)) {
    ok = false;
    error = "cannot write picture file " + path;
  }
  if (read) SDL_FreeSurface(read);
  if (shot) SDL_FreeSurface(shot);
  return ok;
}

}  // namespace tavik
