// The floor of the game's idle and covered main screen (bench/process.cpp): what a careful bare
// SDL program pays for the same visible work. It opens a window of the game's size, plays the
// same music as the game through SDL_mixer (the same file, rate, channel count and block size,
// on the same audio driver), then:
//   - replays the frames it is sent on its standard input, each at its moment: every rectangle
//     of a frame is redrawn with one blend of a cached picture scaled to its size and one label
//     of SDL_ttf of its height (both made once per size), and only the frame's rectangles are
//     sent to the X server, in one update;
//   - with $KV_FLOOR_WAKES=N (N > 0), also wakes N times a second (to take its events) while
//     nothing else is due.
// Between those it sleeps in poll() on its input; SDL's events are taken on every wake.
//
// Input, one line each:   frame SECONDS N X1 Y1 W1 H1 ... XN YN WN HN   (a frame of the next
// replay, SECONDS after its start)   and   go   (starts the replay of the frames sent since the
// last one). $KV_FLOOR_MUSIC names the music file. It links SDL2, SDL2_ttf and SDL2_mixer only.
#include <SDL_mixer.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Window.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Frame {
  double at = 0;  // seconds after the replay's start
  std::vector<SDL_Rect> rects;
};

// The picture every rectangle gets: a soft ring with alpha, as a button face has.
SDL_Surface* MakePicture() {
  constexpr int kSize = 128;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
  if (s == nullptr) return nullptr;
  for (int y = 0; y < kSize; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < kSize; ++x) {
      const double d = std::hypot(x - kSize / 2.0 + 0.5, y - kSize / 2.0 + 0.5) / (kSize / 2.0);
      const double a = d > 1.0 ? 0.0 : d < 0.6 ? 0.85 : 0.85 * (1.0 - (d - 0.6) / 0.4);
      const auto alpha = static_cast<uint32_t>(a * 255.0);
      row[x] = (alpha << 24) | (0xf0u << 16) | (static_cast<uint32_t>(0x60 + y / 2) << 8) | 0x30u;
    }
  }
  return s;
}

class Floor {
 public:
  Floor(SDL_Window* window, TTF_Font* font, SDL_Surface* picture) : window_(window), font_(font), picture_(picture) {}
  ~Floor() {
    for (auto& [size, s] : pictures_) SDL_FreeSurface(s);
    for (auto& [height, s] : labels_) SDL_FreeSurface(s);
  }
  Floor(const Floor&) = delete;
  Floor& operator=(const Floor&) = delete;

  // Redraws the frame's rectangles and sends them.
  void Draw(const Frame& f) {
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (target == nullptr) return;
    std::vector<SDL_Rect> sent;
    sent.reserve(f.rects.size());
    const SDL_Rect all{0, 0, target->w, target->h};
    for (const SDL_Rect& r : f.rects) {
      SDL_Rect area;
      if (SDL_IntersectRect(&r, &all, &area) == SDL_FALSE) continue;
      if (SDL_Surface* p = PictureOf(area.w, area.h)) {
        SDL_Rect at = area;
        SDL_BlitSurface(p, nullptr, target, &at);
      }
      if (SDL_Surface* l = LabelOf(area.h)) {
        SDL_Rect at{area.x + (area.w - l->w) / 2, area.y + (area.h - l->h) / 2, l->w, l->h};
        SDL_SetClipRect(target, &area);
        SDL_BlitSurface(l, nullptr, target, &at);
        SDL_SetClipRect(target, nullptr);
      }
      sent.push_back(area);
    }
    if (!sent.empty()) SDL_UpdateWindowSurfaceRects(window_, sent.data(), static_cast<int>(sent.size()));
  }

 private:
  // Sizes seen are few (the pulse's steps, a few texts); a long run of new ones starts afresh.
  static constexpr std::size_t kMaxKept = 256;

  SDL_Surface* PictureOf(int w, int h) {
    const auto key = std::make_pair(w, h);
    if (auto it = pictures_.find(key); it != pictures_.end()) return it->second;
    if (pictures_.size() >= kMaxKept) {
      for (auto& [size, s] : pictures_) SDL_FreeSurface(s);
      pictures_.clear();
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s != nullptr && SDL_SoftStretchLinear(picture_, nullptr, s, nullptr) != 0) {
      SDL_FreeSurface(s);
      s = nullptr;
    }
    if (s != nullptr) SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
    pictures_[key] = s;
    return s;
  }

  SDL_Surface* LabelOf(int h) {
    if (auto it = labels_.find(h); it != labels_.end()) return it->second;
    if (labels_.size() >= kMaxKept) {
      for (auto& [height, s] : labels_) SDL_FreeSurface(s);
      labels_.clear();
    }
    SDL_Surface* s = nullptr;
    if (TTF_SetFontSize(font_, h * 2 / 5 < 6 ? 6 : h * 2 / 5) == 0)
      s = TTF_RenderUTF8_Blended(font_, "双倍加速中", SDL_Color{255, 255, 255, 255});
    labels_[h] = s;
    return s;
  }

  SDL_Window* window_;
  TTF_Font* font_;
  SDL_Surface* picture_;
  std::map<std::pair<int, int>, SDL_Surface*> pictures_;
  std::map<int, SDL_Surface*> labels_;
};

// Reads the frames sent on standard input, line by line.
class Script {
 public:
  // Takes what can be read now; false once the input is closed.
  bool Read() {
    char buf[4096];
    const ssize_t n = read(0, buf, sizeof buf);
    if (n <= 0) return false;
    pending_.append(buf, static_cast<std::size_t>(n));
    for (std::size_t end; (end = pending_.find('\n')) != std::string::npos; pending_.erase(0, end + 1))
      Line(pending_.substr(0, end));
    return true;
  }
  // The frames of a replay started since the last call, if any.
  bool Started(std::vector<Frame>& frames) {
    if (!started_) return false;
    started_ = false;
    frames = std::move(ready_);
    ready_.clear();
    return true;
  }

 private:
  void Line(const std::string& line) {
    std::istringstream in(line);
    std::string word;
    in >> word;
    if (word == "go") {
      ready_ = std::move(coming_);
      coming_.clear();
      started_ = true;
      return;
    }
    if (word != "frame") return;
    Frame f;
    std::size_t n = 0;
    in >> f.at >> n;
    for (std::size_t i = 0; i < n && in; ++i) {
      SDL_Rect r{0, 0, 0, 0};
      in >> r.x >> r.y >> r.w >> r.h;
      if (in && r.w > 0 && r.h > 0) f.rects.push_back(r);
    }
    coming_.push_back(std::move(f));
  }
  std::string pending_;
  std::vector<Frame> coming_, ready_;
  bool started_ = false;
};

}  // namespace

int main(int, char**) {
  if (!bare::StartVideo() || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 1;
  // The game's mixing: mono at 22,050 Hz in blocks of 2,048 samples, the music streamed. Without
  // it no window opens, which the benchmark reports.
  if (Mix_OpenAudio(22050, MIX_DEFAULT_FORMAT, 1, 2048) != 0) return 1;
  const char* musicFile = std::getenv("KV_FLOOR_MUSIC");
  Mix_Music* music = musicFile != nullptr ? Mix_LoadMUS(musicFile) : nullptr;
  if (music == nullptr || Mix_PlayMusic(music, -1) != 0) {
    std::fprintf(stderr, "floor: cannot play the music %s\n", musicFile != nullptr ? musicFile : "(none given)");
    return 1;
  }
  SDL_Window* window = bare::OpenWindow("floor");
  TTF_Font* font = window != nullptr ? bare::OpenFont(32) : nullptr;
  SDL_Surface* picture = MakePicture();
  if (font == nullptr || picture == nullptr) return 1;
  const char* wakes = std::getenv("KV_FLOOR_WAKES");
  const int perSecond = wakes != nullptr ? std::atoi(wakes) : 0;
  const auto wakeEvery = std::chrono::microseconds(perSecond > 0 ? 1000000 / perSecond : 0);

  {
    Floor floor(window, font, picture);
    SDL_Surface* first = SDL_GetWindowSurface(window);
    if (first != nullptr) {
      SDL_FillRect(first, nullptr, SDL_MapRGB(first->format, 0, 0, 0));
      SDL_UpdateWindowSurface(window);
    }
    Script script;
    bool inputOpen = true, quit = false;
    std::vector<Frame> frames;
    std::size_t next = 0;
    Clock::time_point start{}, nextWake = Clock::now() + wakeEvery;
    while (!quit) {
      // Sleep until the next frame or wake is due, or input comes.
      Clock::time_point due = Clock::time_point::max();
      if (next < frames.size())
        due = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frames[next].at));
      if (perSecond > 0 && nextWake < due) due = nextWake;
      int timeout = -1;
      if (due != Clock::time_point::max()) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(due - Clock::now()).count();
        timeout = left < 0 ? 0 : static_cast<int>(left);
      }
      pollfd p{0, POLLIN, 0};
      if (poll(&p, inputOpen ? 1 : 0, timeout) > 0 && (p.revents & (POLLIN | POLLHUP)) != 0) inputOpen = script.Read();
      if (script.Started(frames)) {
        next = 0;
        start = Clock::now();
      }
      SDL_Event e;
      while (SDL_PollEvent(&e) != 0)
        if (e.type == SDL_QUIT) quit = true;
      const auto now = Clock::now();
      while (next < frames.size() &&
             start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frames[next].at)) <= now)
        floor.Draw(frames[next++]);
      if (perSecond > 0 && nextWake <= now) {
        nextWake += wakeEvery;
        if (nextWake <= now) nextWake = now + wakeEvery;
      }
    }
  }
  Mix_HaltMusic();
  Mix_FreeMusic(music);
  Mix_CloseAudio();
  SDL_FreeSurface(picture);
  TTF_CloseFont(font);
  TTF_Quit();
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
