// The game's sounds, synthesized: six short effects and two music loops, mono 16-bit WAV.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace assetgen {
namespace {

namespace fs = std::filesystem;
constexpr int kRate = 22050;
constexpr double kTau = 6.283185307179586;

using Buffer = std::vector<double>;

Buffer Silence(double seconds) { return Buffer(static_cast<size_t>(seconds * kRate), 0.0); }

double NoteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Adds a tone at `start` seconds: frequency sweeping from f0 to f1, a few harmonics, a fast
// attack and an exponential decay.
void Tone(Buffer& b, double start, double length, double f0, double f1, double amp, double decay,
          std::initializer_list<double> harmonics = {1.0}) {
  const size_t s0 = static_cast<size_t>(start * kRate);
  const size_t n = static_cast<size_t>(length * kRate);
  double phase = 0;
  for (size_t i = 0; i < n && s0 + i < b.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double f = f0 + (f1 - f0) * (t / length);
    phase += kTau * f / kRate;
    const double attack = std::min(1.0, t / 0.004);
    const double release = std::min(1.0, (length - t) / 0.01);
    const double env = attack * release * std::exp(-t * decay);
    double v = 0;
    int h = 1;
    for (double w : harmonics) v += w * std::sin(phase * h++);
    b[s0 + i] += amp * env * v;
  }
}

// A short noise burst (dice clacks).
void Click(Buffer& b, double start, double amp, unsigned seed) {
  const size_t s0 = static_cast<size_t>(start * kRate);
  unsigned x = seed * 2654435761u + 1;
  for (size_t i = 0; i < static_cast<size_t>(0.03 * kRate) && s0 + i < b.size(); ++i) {
    x = x * 1103515245u + 12345u;
    const double noise = ((x >> 8) & 0xFFFF) / 32768.0 - 1.0;
    const double t = static_cast<double>(i) / kRate;
    b[s0 + i] += amp * noise * std::exp(-t * 160) + amp * 0.6 * std::sin(kTau * 1800 * t) * std::exp(-t * 120);
  }
}

bool WriteWav(const fs::path& file, const Buffer& b) {
  double peak = 0;
  for (double v : b) peak = std::max(peak, std::fabs(v));
  const double gain = peak > 0.89 ? 0.89 / peak : 1.0;
  std::vector<int16_t> pcm(b.size());
  for (size_t i = 0; i < b.size(); ++i) pcm[i] = static_cast<int16_t>(std::lround(b[i] * gain * 32767.0));
  std::ofstream o(file, std::ios::binary);
  auto u32 = [&o](uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&o](uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
  const uint32_t bytes = static_cast<uint32_t>(pcm.size() * 2);
  o.write("RIFF", 4);
  u32(36 + bytes);
  o.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  o.write("data", 4);
  u32(bytes);
  o.write(reinterpret_cast<const char*>(pcm.data()), bytes);
  if (!o) std::fprintf(stderr, "assetgen: cannot write %s\n", file.string().c_str());
  return static_cast<bool>(o);
}

// A music loop: melody, bass and a soft pulse over bars of 4 beats. Every note ends inside the
// loop, so the loop joins without a click.
Buffer Music(int tempo, const std::vector<int>& melody, const std::vector<int>& bass, double melodyAmp,
             std::initializer_list<double> timbre) {
  const double beat = 60.0 / tempo;
  const double eighth = beat / 2;
  const double total = eighth * melody.size();
  Buffer b = Silence(total);
  for (size_t i = 0; i < melody.size(); ++i) {
    if (melody[i] <= 0) continue;
    // A held note lasts until the next onset (0 continues the previous note).
    size_t len = 1;
    while (i + len < melody.size() && melody[i + len] == 0) ++len;
    const double dur = std::min(eighth * len, total - eighth * i) - 0.005;
    Tone(b, eighth * i, dur, NoteHz(melody[i]), NoteHz(melody[i]), melodyAmp, 2.2, timbre);
  }
  const double bassStep = total / bass.size();
  for (size_t i = 0; i < bass.size(); ++i) {
    Tone(b, bassStep * i, bassStep - 0.01, NoteHz(bass[i]), NoteHz(bass[i]), 0.28, 1.4, {1.0, 0.3, 0.1});
    // Off-beat pluck of the fifth.
    Tone(b, bassStep * i + bassStep / 2, bassStep / 2 - 0.01, NoteHz(bass[i] + 19), NoteHz(bass[i] + 19), 0.07, 6.0,
         {1.0, 0.5});
  }
  // Light wood-block pulse on every beat.
  for (double t = 0; t + 0.05 < total; t += beat) Tone(b, t, 0.05, 1400, 1200, 0.05, 60, {1.0});
  return b;
}

}  // namespace

int WriteSounds(const std::string& root) {
  const fs::path dir = fs::path(root) / "sound";
  fs::create_directories(dir);
  int count = 0;
  auto save = [&](const char* name, const Buffer& b) { count += WriteWav(dir / (std::string(name) + ".wav"), b); };

  {  // list cell: a soft low tick
    Buffer b = Silence(0.09);
    Tone(b, 0, 0.09, 520, 430, 0.7, 40, {1.0, 0.25});
    save("Button-Low", b);
  }
  {  // function buttons: a bright blip
    Buffer b = Silence(0.10);
    Tone(b, 0, 0.10, 980, 1180, 0.6, 30, {1.0, 0.2});
    save("Button-High", b);
  }
  {  // other buttons
    Buffer b = Silence(0.10);
    Tone(b, 0, 0.10, 720, 760, 0.65, 35, {1.0, 0.3});
    save("Button", b);
  }
  {  // close: a short falling sweep
    Buffer b = Silence(0.16);
    Tone(b, 0, 0.16, 820, 360, 0.6, 14, {1.0, 0.2});
    save("Close", b);
  }
  {  // coins: two bright chimes
    Buffer b = Silence(0.42);
    Tone(b, 0.00, 0.40, NoteHz(95), NoteHz(95), 0.45, 9, {1.0, 0.0, 0.3});
    Tone(b, 0.07, 0.35, NoteHz(100), NoteHz(100), 0.5, 8, {1.0, 0.0, 0.3});
    save("Coins", b);
  }
  {  // end of a dice throw: clacks settling, then a chime
    Buffer b = Silence(0.75);
    const double clacks[] = {0.0, 0.09, 0.16, 0.21, 0.25};
    for (int i = 0; i < 5; ++i) Click(b, clacks[i], 0.5 - i * 0.06, 7 + i);
    Tone(b, 0.30, 0.44, NoteHz(84), NoteHz(84), 0.35, 6, {1.0, 0.2, 0.1});
    Tone(b, 0.36, 0.38, NoteHz(91), NoteHz(91), 0.3, 6, {1.0, 0.2, 0.1});
    save("finish_saizi", b);
  }
  // Music: pentatonic tunes, 0 holds the previous note, -1 rests. Eighth notes.
  {
    const std::vector<int> melody = {74, 0,  76, 79, 81, 0,  79, 76, 74, 0,  72, 74, 76, 0, 0,  -1,
                                     79, 0,  81, 84, 81, 79, 76, 0,  74, 76, 79, 0,  76, 0, 0,  -1,
                                     74, 0,  76, 79, 81, 0,  84, 81, 79, 0,  76, 79, 81, 0, 0,  -1,
                                     84, 81, 79, 76, 74, 0,  76, 79, 74, 0,  0,  0,  0,  0, -1, -1};
    const std::vector<int> bass = {50, 55, 52, 57, 50, 55, 48, 50};
    save("bgm_1", Music(104, melody, bass, 0.32, {1.0, 0.35, 0.12}));
  }
  {
    const std::vector<int> melody = {69, 0,  72, 0, 74, 76, 74, 72, 69, 0,  67, 0, 69, 0, 0,  -1, 72, 0,  74, 0, 76, 79,
                                     76, 74, 72, 0, 74, 72, 69, 0,  0,  -1, 76, 0, 79, 0, 81, 0,  79, 76, 74, 0, 76, 74,
                                     72, 0,  69, 0, 67, 0,  69, 72, 74, 0,  72, 0, 69, 0, 0,  0,  0,  0,  -1, -1};
    const std::vector<int> bass = {45, 43, 48, 45, 41, 43, 45, 45};
    save("bgm_2", Music(92, melody, bass, 0.30, {1.0, 0.0, 0.25, 0.0, 0.08}));
  }
  return count;
}

}  // namespace assetgen
