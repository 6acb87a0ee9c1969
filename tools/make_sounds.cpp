// Synthesises the program's sound effects into the folder given as the first argument:
// 16-bit mono PCM RIFF WAVE at 22050 Hz (the only kind QSoundEffect decodes), saved with
// the program's own ".sud" extension. Pure arithmetic, so every build writes the same bytes.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPeak = 0.7079;  // -3 dBFS
constexpr double kTau = 2 * std::numbers::pi;
using Samples = std::vector<double>;

struct Partial {
  double ratio;  // of the fundamental
  double amp;
  double decay;  // time constant, seconds
};

Samples Silence(double seconds) { return Samples(static_cast<size_t>(seconds * kRate), 0.0); }

// A struck tone: sine partials, each fading at its own rate, after a short smooth attack.
void AddTone(Samples& s, double start, double freq, double gain,
             const std::vector<Partial>& partials, double attack) {
  for (size_t n = static_cast<size_t>(start * kRate); n < s.size(); ++n) {
    const double t = n / double(kRate) - start;
    const double rise = t < attack ? std::pow(std::sin(t / attack * std::numbers::pi / 2), 2) : 1;
    double v = 0;
    for (const Partial& p : partials) {
      v += p.amp * std::exp(-t / p.decay) * std::sin(kTau * freq * p.ratio * t);
    }
    s[n] += gain * rise * v;
  }
}

// A sliding note (the mascot's chirps): pitch glides from f0 to f1, with a little vibrato.
void AddGlide(Samples& s, double start, double length, double f0, double f1, double gain) {
  double phase = 0;
  const size_t first = static_cast<size_t>(start * kRate);
  const size_t count = static_cast<size_t>(length * kRate);
  for (size_t i = 0; i < count && first + i < s.size(); ++i) {
    const double t = i / double(kRate), u = t / length;
    const double f = f0 * std::pow(f1 / f0, std::sqrt(u)) * (1 + 0.012 * std::sin(kTau * 28 * t));
    phase += kTau * f / kRate;
    const double release = u < 0.5 ? 1 : 0.5 + 0.5 * std::cos(std::numbers::pi * (u - 0.5) / 0.5);
    const double env = std::min(1.0, t / 0.006) * release;
    s[first + i] += gain * env * (std::sin(phase) + 0.25 * std::sin(2 * phase));
  }
}

// Low-passed noise with a fast decay: the "knock" at the start of a tap.
void AddKnock(Samples& s, double gain, double decay) {
  uint32_t state = 12345;
  double lp = 0;
  for (size_t n = 0; n < s.size(); ++n) {
    state = state * 1664525u + 1013904223u;
    const double white = (state >> 8) / 8388608.0 - 1.0;
    lp += 0.35 * (white - lp);
    s[n] += gain * std::exp(-(n / double(kRate)) / decay) * lp;
  }
}

// Smooth ends (no clicks), then the loudest sample to -3 dBFS.
std::vector<int16_t> Finish(Samples s, double fade_in, double fade_out) {
  const size_t in = static_cast<size_t>(fade_in * kRate);
  const size_t out = static_cast<size_t>(fade_out * kRate);
  for (size_t i = 0; i < in && i < s.size(); ++i) s[i] *= double(i) / in;
  for (size_t i = 0; i < out && i < s.size(); ++i) {
    s[s.size() - 1 - i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * i / out);
  }
  double peak = 1e-9;
  for (double v : s) peak = std::max(peak, std::abs(v));
  std::vector<int16_t> pcm;
  pcm.reserve(s.size());
  for (double v : s) pcm.push_back(static_cast<int16_t>(std::lround(v / peak * kPeak * 32767)));
  return pcm;
}

void PutLe(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

bool WriteWave(const std::string& path, const std::vector<int16_t>& pcm) {
  const uint32_t data_bytes = static_cast<uint32_t>(pcm.size() * 2);
  std::string out = "RIFF";
  PutLe(out, 36 + data_bytes, 4);
  out += "WAVEfmt ";
  PutLe(out, 16, 4);  // fmt chunk size
  PutLe(out, 1, 2);   // PCM
  PutLe(out, 1, 2);   // mono
  PutLe(out, kRate, 4);
  PutLe(out, kRate * 2, 4);  // bytes per second
  PutLe(out, 2, 2);          // block align
  PutLe(out, 16, 2);         // bits per sample
  out += "data";
  PutLe(out, data_bytes, 4);
  for (int16_t v : pcm) PutLe(out, static_cast<uint16_t>(v), 2);
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  return std::fclose(f) == 0 && ok;
}

// A soft wooden tap.
std::vector<int16_t> Click() {
  Samples s = Silence(0.04);
  AddTone(s, 0, 620, 1.0, {{1, 1, 0.009}, {2.76, 0.4, 0.004}, {5.4, 0.12, 0.002}}, 0.0008);
  AddKnock(s, 0.35, 0.002);
  return Finish(s, 0.0005, 0.01);
}

// A light key beep near 1 kHz.
std::vector<int16_t> Beep() {
  Samples s = Silence(0.07);
  AddTone(s, 0, 1000, 1.0, {{1, 1, 0.2}, {2, 0.08, 0.05}, {3, 0.03, 0.03}}, 0.006);
  return Finish(s, 0.001, 0.03);
}

// The "correct" chime: three bells climbing a major triad, the last one ringing out.
std::vector<int16_t> Seikai() {
  Samples s = Silence(0.7);
  const std::vector<Partial> bell = {
      {1, 1, 0.3}, {2, 0.32, 0.16}, {3, 0.12, 0.09}, {4.2, 0.07, 0.04}};
  const std::vector<Partial> last = {
      {1, 1, 0.38}, {2, 0.32, 0.2}, {3, 0.12, 0.1}, {4.2, 0.07, 0.05}};
  AddTone(s, 0.00, 1046.5, 0.6, bell, 0.003);  // C6
  AddTone(s, 0.12, 1318.5, 0.6, bell, 0.003);  // E6
  AddTone(s, 0.24, 1568.0, 0.8, last, 0.003);  // G6
  return Finish(s, 0.001, 0.12);
}

// The mascot's cheerful "piyo-piyo-pi!": three quick rising chirps and a longer one.
std::vector<int16_t> Hakuro() {
  Samples s = Silence(0.5);
  AddGlide(s, 0.00, 0.085, 1050, 1500, 0.7);
  AddGlide(s, 0.10, 0.085, 1180, 1700, 0.7);
  AddGlide(s, 0.20, 0.075, 1320, 1900, 0.75);
  AddGlide(s, 0.30, 0.19, 1400, 2350, 0.85);
  return Finish(s, 0.001, 0.02);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: hakuro_make_sounds OUTPUT_DIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  const struct {
    const char* name;
    std::vector<int16_t> pcm;
  } sounds[] = {{"click.sud", Click()},
                {"beep.sud", Beep()},
                {"seikai.sud", Seikai()},
                {"hakuro.sud", Hakuro()}};
  bool ok = true;
  for (const auto& sound : sounds) {
    if (!WriteWave(dir + "/" + sound.name, sound.pcm)) {
      std::fprintf(stderr, "make_sounds: cannot write %s/%s\n", dir.c_str(), sound.name);
      ok = false;
    }
  }
  return ok ? 0 : 1;
}
