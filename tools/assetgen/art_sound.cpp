// Sound effects and music, synthesised sample by sample at 22050 Hz.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "tools/assetgen/art.h"

namespace assetgen {
namespace {

// Turns a name into a mono buffer of float samples, computed from sine waves, filtered noise and
// decaying envelopes. MakeEffect and MakeMusic choose a builder by name. An effect builder sizes
// its buffer, sums its layers into it, scales the result with Normalize and, apart from the
// looping typewriter, ends with Fade. A music builder sums note functions into a Loop, whose tails
// wrap round to the start, and then scales to kMusicPeak. Filters, noise sources and phase
// counters carry state from sample to sample, so samples must be computed in order and the order
// of noise draws shapes the sound.
constexpr double kPi2 = 6.283185307179586;
constexpr double kSr = kSampleRate;

using Wave = std::vector<float>;

// Rounds to the nearest sample for times of zero or more: 0.002 s is 44.1 samples and gives 44.
// Buffer sizes and start offsets both go through here, so they round alike.
int Samples(double seconds) { return static_cast<int>(seconds * kSr + 0.5); }

// White noise in -1..1 from the shared generator.
struct Noise {
  Rng rng;
  explicit Noise(const char* seed) : rng(SeedOf(seed)) {}
  // The remainder runs from 0 to 20000, so 0 maps to -1, 10000 to 0 and 20000 to 1. Each call
  // advances the generator; helpers take Noise by reference so that successive hits get different
  // noise.
  float operator()() { return static_cast<float>(rng.Next() % 20001) / 10000.f - 1.f; }
};

// A one-pole smoother: each output moves the fraction a of the way from the last output towards
// the input. Until Set is called a is 0 and the output stays at 0.
struct LowPass {
  double a = 0, y = 0;
  // Changes the coefficient and leaves y alone, so a cutoff can be swept on each sample without a
  // jump. A cutoff of 2500 Hz gives a of about 0.51. The clamp keeps the cutoff above zero and
  // below half the sample rate.
  void Set(double cutoff) { a = 1.0 - std::exp(-kPi2 * std::clamp(cutoff, 10.0, kSr * 0.45) / kSr); }
  float operator()(float x) { return static_cast<float>(y += a * (x - y)); }
};

// A resonant band-pass (state-variable filter), for formants and metal.
struct BandPass {
  double f = 0, q = 0, low = 0, band = 0;
  // Damping works inversely: a smaller value gives a narrower and louder peak, with a gain near
  // 1/damping at the centre. The clamp holds the centre to 4410 Hz and so f to about 1.18, since
  // this filter form turns unstable as f grows. The state is kept, so the centre may glide.
  void Set(double centre, double damping) {
    f = 2.0 * std::sin(3.14159265 * std::clamp(centre, 20.0, kSr * 0.2) / kSr);
    q = damping;
  }
  float operator()(float x) {
    // The order matters: low moves on with the previous band value, then high is taken from the
    // new low, and band is updated last.
    low += f * band;
    const double high = x - low - q * band;
    band += f * high;
    return static_cast<float>(band);
  }
};

// Scales by the largest absolute sample, so gains used before this call set only the balance
// between layers, not the final loudness.
void Normalize(Wave& w, float peak) {
  float m = 0;
  for (float v : w) m = std::max(m, std::fabs(v));
  // An empty or silent buffer is left as it is, which also avoids dividing by zero.
  if (m <= 0) return;
  for (float& v : w) v *= peak / m;
}

// Short fades so that no effect starts or stops with a click of its own.
void Fade(Wave& w, double in = 0.002, double out = 0.01) {
  // Each ramp is cut to the buffer's length, so short waves are not overrun. In a wave shorter
  // than both ramps together they overlap and multiply. A ramp of zero samples skips its loop and
  // with it the division.
  const int a = std::min<int>(Samples(in), static_cast<int>(w.size()));
  const int b = std::min<int>(Samples(out), static_cast<int>(w.size()));
  for (int i = 0; i < a; ++i) w[i] *= static_cast<float>(i) / a;
  for (int i = 0; i < b; ++i) w[w.size() - 1 - i] *= static_cast<float>(i) / b;
}

// One gunshot added at t0: a crack of filtered noise and a low thump.
void AddShot(Wave& w, double t0, double strength, double bright, double tail, Noise& n) {
  LowPass lp;
  const int start = Samples(t0);
  const int len = Samples(tail);
  double ph = 0;
  for (int i = 0; i < len && start + i < static_cast<int>(w.size()); ++i) {
    const double t = i / kSr;
    // The crack dulls as it fades: with bright at 9000 the cutoff starts at 9300 Hz and is near
    // 1790 Hz after 0.1 s.
    lp.Set(bright * std::exp(-t * 18) + 300);
    // The time constant follows the tail, so the noise is down to about 1% when the loop stops,
    // whatever length was asked for.
    const double env = std::exp(-t / (tail * 0.22));
    const double crack = lp(n()) * env;
    // The body of the report: a short low thud under the crack, gone before it rings.
    ph += kPi2 * (110 * std::exp(-t * 25) + 45) / kSr;
    const double thump = std::sin(ph) * std::exp(-t / 0.025) * 0.6;
    w[start + i] += static_cast<float>(strength * (crack * 2.2 + thump));
  }
}

// A voice: a buzzing source through two formants, its pitch gliding.
Wave Voice(double seconds, double f0, double f1, double formA, double formB, double vibrato, double grit,
           const char* seed) {
  Wave w(Samples(seconds));
  Noise n(seed);
  BandPass fa, fb;
  fa.Set(formA, 0.18);
  fb.Set(formB, 0.22);
  double ph = 0;
  for (size_t i = 0; i < w.size(); ++i) {
    const double t = i / kSr, u = t / seconds;
    const double f = f0 + (f1 - f0) * u + std::sin(kPi2 * 5.5 * t) * vibrato;
    ph += f / kSr;
    // The phase is counted in cycles and wrapped to 0..1, which the sawtooth on the next line
    // needs to stay within -1..1. Summing f step by step keeps the wave continuous while the pitch
    // moves.
    ph -= std::floor(ph);
    const double saw = 2 * ph - 1;
    const double src = saw + grit * n();
    // The last index is one below the rounded length, so u stays under 1 and pow never gets a
    // negative base, which would give NaN.
    const double env = std::min(1.0, t / 0.04) * std::pow(1 - u, 0.8);
    w[i] = static_cast<float>((fa(static_cast<float>(src)) + 0.7 * fb(static_cast<float>(src))) * env);
  }
  return w;
}

// --- the effects ----------------------------------------------------------------

Wave Click() {
  Wave w(Samples(0.03));
  Noise n("p");
  for (size_t i = 0; i < w.size(); ++i) {
    const double t = i / kSr;
    w[i] = static_cast<float>(std::sin(kPi2 * 1900 * t) * std::exp(-t / 0.004) +
                              n() * std::exp(-t / 0.0015) * 0.6);
  }
  Normalize(w, 0.5f);
  // The fade-in is 11 samples here. The default 44 would swallow most of the noise burst, whose
  // time constant is about 33 samples.
  Fade(w, 0.0005, 0.005);
  return w;
}

// Mixes one mechanical knock into w: a noise burst with an 8 ms decay over two ringing tones. The
// factor 2.7 keeps the upper tone off the harmonics of the lower, which sounds like metal. As in
// AddShot, t0 must not be negative.
void AddClack(Wave& w, double t0, double amp, double ping, Noise& n) {
  LowPass lp;
  lp.Set(2500);
  const int s = Samples(t0);
  for (int i = 0; i < Samples(0.08) && s + i < static_cast<int>(w.size()); ++i) {
    const double t = i / kSr;
    w[s + i] += static_cast<float>(amp * (lp(n()) * std::exp(-t / 0.008) * 1.5 +
                                          std::sin(kPi2 * ping * t) * std::exp(-t / 0.02) * 0.5 +
                                          std::sin(kPi2 * ping * 2.7 * t) * std::exp(-t / 0.01) * 0.25));
  }
}

Wave Reload() {
  Wave w(Samples(0.62));
  Noise n("Reload");
  AddClack(w, 0.02, 0.7, 850, n);  // the magazine out
  LowPass lp;
  lp.Set(1800);
  for (int i = Samples(0.14); i < Samples(0.36); ++i) {  // sliding in
    // Runs from 0 to 1 across the 0.22 s slide, so the half sine below starts and ends at zero and
    // the hiss has no hard edges. It is over by 0.36 s, just before the next clack.
    const double u = (i / kSr - 0.14) / 0.22;
    w[i] += static_cast<float>(lp(n()) * 0.35 * std::sin(3.14159 * u));
  }
  AddClack(w, 0.37, 1.0, 620, n);  // seated
  AddClack(w, 0.5, 0.8, 1200, n);  // the bolt
  Normalize(w, 0.6f);
  Fade(w);
  return w;
}

Wave Shots(int count, double gap, double strength, double bright, double tail, const char* seed) {
  // Room for the last shot's whole tail plus 20 ms: three shots 0.085 s apart with a tail of 0.2 s
  // need 0.39 s. With a single shot the gap drops out.
  Wave w(Samples(gap * (count - 1) + tail + 0.02));
  Noise n(seed);
  // Odd-numbered shots are 10% weaker, and all of them draw on one noise source, so a burst does
  // not repeat a single sample exactly.
  for (int k = 0; k < count; ++k) AddShot(w, gap * k, strength * (k % 2 ? 0.9 : 1.0), bright, tail, n);
  Normalize(w, 0.75f);
  Fade(w);
  return w;
}

Wave Sniper() {
  Wave w(Samples(0.95));
  Noise n("S3");
  AddShot(w, 0, 1.0, 9000, 0.35, n);
  AddShot(w, 0.24, 0.3, 2500, 0.45, n);  // the echo off the hills
  // Each echo is weaker and duller than the one before. This last one ends at 0.9 s, inside the
  // 0.95 s buffer.
  AddShot(w, 0.5, 0.12, 1500, 0.4, n);
  Normalize(w, 0.8f);
  Fade(w);
  return w;
}

Wave Boom(double seconds, const char* seed) {
  Wave w(Samples(seconds));
  Noise n(seed);
  LowPass lp, lp2;
  double ph = 0;
  for (size_t i = 0; i < w.size(); ++i) {
    const double t = i / kSr;
    lp.Set(1400 * std::exp(-t * 3) + 120);
    lp2.Set(300);
    // The filters run in series for a steeper cut. The decay scales with the length and leaves
    // about 6% at the end, hence the longer fade-out below.
    const double rumble = lp2(lp(n())) * std::exp(-t / (seconds * 0.35)) * 3.0;
    ph += kPi2 * (60 * std::exp(-t * 2) + 32) / kSr;
    const double thump = std::sin(ph) * std::exp(-t / 0.3);
    // This second call advances lp again within the same sample and draws another noise value. It
    // shares state with the rumble, so removing or moving it changes the rumble too.
    w[i] = static_cast<float>(rumble + thump * 0.9 + lp(n()) * std::exp(-t / 0.03) * 0.8);
  }
  Normalize(w, 0.85f);
  Fade(w, 0.001, 0.05);
  return w;
}

Wave MetalCrash() {
  Wave w = Boom(1.2, "td2");
  // Boom comes back scaled to 0.85; this lowers it to make room for the metal and crackle, and the
  // sum is normalised again at the end.
  for (float& v : w) v *= 0.6f;
  const double partials[] = {320, 527, 811, 1187, 1630};
  for (size_t i = 0; i < w.size(); ++i) {
    const double t = i / kSr;
    double m = 0;
    // Higher partials start weaker and die sooner: the decay rate rises from 3 per second at 320
    // Hz to 11 at 1630 Hz, so the ring darkens as it fades.
    for (int k = 0; k < 5; ++k) m += std::sin(kPi2 * partials[k] * t) * std::exp(-t * (3 + k * 2.0)) / (1 + k);
    // Electric crackle in short bursts.
    const double burst = std::fmod(t, 0.11) < 0.025 && t < 0.7 ? 1.0 : 0.0;
    // A 140 Hz square wave, let through for the first 25 ms of each 110 ms. The bursts start at 0,
    // 0.11 and so on up to 0.66 s, seven in all.
    const double zap = (std::sin(kPi2 * 140 * t) > 0 ? 1 : -1) * burst * std::exp(-t * 2) * 0.25;
    w[i] += static_cast<float>(m * 0.45 + zap);
  }
  Normalize(w, 0.8f);
  Fade(w, 0.001, 0.05);
  return w;
}

Wave Cry(bool female) {
  Wave w = female ? Voice(0.75, 430, 250, 950, 1750, 9, 0.15, "BabyD")
                  : Voice(0.8, 210, 105, 650, 1100, 6, 0.2, "d");
  Normalize(w, 0.7f);
  Fade(w);
  return w;
}

Wave GhoulDeath() {
  Wave w = Voice(0.95, 115, 70, 480, 880, 4, 0.45, "guld2");
  for (size_t i = 0; i < w.size(); ++i) {
    const double t = i / kSr;
    // The factor swings between 0.1 and 1.0, so the voice throbs without dropping out or flipping
    // sign. It comes before Normalize so that the peak is measured on the final shape.
    w[i] *= static_cast<float>(0.55 + 0.45 * std::sin(kPi2 * 17 * t));  // the gurgle
  }
  Normalize(w, 0.7f);
  Fade(w);
  return w;
}

Wave PlantSpit() {
  Wave w(Samples(0.3));
  Noise n("PlA1");
  BandPass bp;
  double ph = 0;
  for (size_t i = 0; i < w.size(); ++i) {
    const double t = i / kSr;
    // The centre glides from 2200 to 3100 Hz over the 0.3 s, while the tone below climbs from 300
    // to 1200 Hz.
    bp.Set(2200 + 3000 * t, 0.5);
    ph += kPi2 * (300 + 900 * t / 0.3) / kSr;
    w[i] = static_cast<float>(bp(n()) * std::exp(-t / 0.05) * 1.5 + std::sin(ph) * std::exp(-t / 0.04) * 0.6);
  }
  Normalize(w, 0.7f);
  Fade(w);
  return w;
}

Wave PlantDeath() {
  Wave w(Samples(0.85));
  Noise n("PlD1");
  BandPass bp;
  bp.Set(3000, 0.8);
  double ph = 0;
  for (size_t i = 0; i < w.size(); ++i) {
    const double t = i / kSr, u = t / 0.85;
    ph += kPi2 * (820 - 620 * u) / kSr;
    // The wobble is added to the phase at the moment of use and not summed into ph, so it bends
    // the pitch up and down around the fall from 820 to 200 Hz without shifting it for good.
    const double squeal = std::sin(ph + 0.6 * std::sin(kPi2 * 7 * t)) * (1 - u);
    w[i] = static_cast<float>(squeal * 0.6 + bp(n()) * (1 - u) * 0.5);
  }
  Normalize(w, 0.65f);
  Fade(w);
  return w;
}

// The typewriter of the intro: four strikes that loop without a seam (the
// last strike has died away before the loop turns over).
Wave Typewriter() {
  Wave w(Samples(0.6));
  Noise n("p2");
  const double at[4] = {0.0, 0.15, 0.3, 0.45};
  const double ping[4] = {3100, 2700, 3300, 2900};
  for (int k = 0; k < 4; ++k) {
    const int s = Samples(at[k]);
    LowPass lp;
    lp.Set(5000);
    // There is no bounds check here: the last strike runs from 0.45 to 0.54 s and must stay inside
    // the 0.6 s buffer if the times change.
    for (int i = 0; i < Samples(0.09); ++i) {
      const double t = i / kSr;
      w[s + i] += static_cast<float>(lp(n()) * std::exp(-t / 0.004) * 1.2 +
                                     std::sin(kPi2 * ping[k] * t) * std::exp(-t / 0.006) * 0.5 +
                                     std::sin(kPi2 * 180 * t) * std::exp(-t / 0.012) * 0.4);
    }
  }
  // No Fade follows. The last 0.06 s is already silent, and a fade-in would blunt the first strike
  // on each turn of the loop.
  Normalize(w, 0.45f);
  return w;
}

// "Sir, yes, sir!": three shouted syllables.
Wave Shout() {
  Wave w(Samples(1.05));
  const struct { double at, len, f, a, b; } syl[3] = {
      {0.0, 0.26, 190, 700, 1250}, {0.33, 0.22, 200, 550, 1850}, {0.62, 0.36, 185, 720, 1200}};
  for (const auto& s : syl) {
    // Each syllable falls in pitch, the first from 199.5 to 174.8 Hz, and the two formants set its
    // vowel. They end at 0.26, 0.55 and 0.98 s, leaving short silences between the words.
    const Wave v = Voice(s.len, s.f * 1.05, s.f * 0.92, s.a, s.b, 3, 0.35, "sys");
    const int o = Samples(s.at);
    for (size_t i = 0; i < v.size() && o + i < w.size(); ++i) w[o + i] += v[i];
  }
  Normalize(w, 0.7f);
  Fade(w);
  return w;
}

Wave Roar() {
  const double len = 1.6;
  Wave w(Samples(len));
  Noise n("dethclaw3");
  LowPass lp;
  BandPass fa, fb;
  fa.Set(380, 0.25);
  fb.Set(820, 0.3);
  double ph = 0;
  for (size_t i = 0; i < w.size(); ++i) {
    const double t = i / kSr, u = t / len;
    const double f = 72 + 28 * std::sin(3.14159 * u) + 4 * std::sin(kPi2 * 6 * t);
    ph += f / kSr;
    ph -= std::floor(ph);
    lp.Set(900);
    const double src = (2 * ph - 1) + lp(n()) * 1.2;
    const double growl = 0.7 + 0.3 * std::sin(kPi2 * 24 * t);
    // The rise takes 0.18 s and the fall the last 0.55 s. Since t stays below len, the second
    // factor does not go negative.
    const double env = std::min(1.0, t / 0.18) * std::min(1.0, (len - t) / 0.55);
    w[i] = static_cast<float>((fa(static_cast<float>(src)) * 1.2 + fb(static_cast<float>(src)) * 0.6 + src * 0.15) *
                              growl * env);
  }
  Normalize(w, 0.85f);
  Fade(w);
  return w;
}

// A strange chime: bell notes with inharmonic partials and a shimmer.
Wave Chime() {
  const double len = 3.2;
  Wave w(Samples(len));
  const double notes[4] = {659.3, 784.0, 987.8, 1244.5};
  const double at[4] = {0.0, 0.38, 0.76, 1.25};
  const double ratio[4] = {1.0, 2.76, 5.40, 8.93};
  for (int k = 0; k < 4; ++k) {
    const int s = Samples(at[k]);
    for (int i = 0; s + i < static_cast<int>(w.size()); ++i) {
      const double t = i / kSr;
      double v = 0;
      // Partial p has amplitude 1/(1+p) and decays faster as p grows, so each bell starts bright
      // and settles to its base note.
      for (int p = 0; p < 4; ++p) v += std::sin(kPi2 * notes[k] * ratio[p] * t) * std::exp(-t * (0.9 + p * 1.6)) / (1 + p);
      w[s + i] += static_cast<float>(v * std::min(1.0, t / 0.003));
    }
  }
  for (size_t i = 0; i < w.size(); ++i) {
    const double t = i / kSr;
    w[i] += static_cast<float>(std::sin(kPi2 * 2637 * t) * 0.08 * (0.5 + 0.5 * std::sin(kPi2 * 6 * t)) *
                               std::sin(3.14159 * t / len));
  }
  Normalize(w, 0.6f);
  // The last note starts at 1.25 s and its base tone is still at about 17% when the buffer ends,
  // so it needs this long fade-out.
  Fade(w, 0.002, 0.3);
  return w;
}

// --- music ------------------------------------------------------------------------

double Note(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// A loop: every note is added modulo the loop's length, so a tail that runs
// past the end sounds again at the start and the seam cannot be heard.
struct Loop {
  Wave w;
  explicit Loop(int samples) : w(static_cast<size_t>(samples)) {}
  // Calls voice with times rising from zero, once per sample, which stateful voices such as
  // NoiseHit depend on. t0 must not be negative and the loop must not be empty, or the remainder
  // fails. In a 6 s loop, a note of 3.3 s placed at 3.0 puts its last 6615 samples at the start.
  void Add(double t0, double seconds, const std::function<double(double)>& voice) {
    const int s = Samples(t0), len = Samples(seconds), n = static_cast<int>(w.size());
    for (int i = 0; i < len; ++i) w[static_cast<size_t>((s + i) % n)] += static_cast<float>(voice(i / kSr));
  }
};

// Captures by value, so the returned function outlives this call. Harmonic k decays k times as
// fast as the first. There is no release: a length of 1.6 s with a decay of 0.45 still cuts off at
// about 3%, so give Add several decays.
std::function<double(double)> Pluck(double f, double decay, int harmonics, double bright) {
  return [=](double t) {
    double v = 0;
    for (int k = 1; k <= harmonics; ++k)
      v += std::sin(kPi2 * f * k * t) * std::pow(bright, k - 1) * std::exp(-t * k / decay);
    return v * std::min(1.0, t / 0.004);
  };
}

// Rises and falls in straight lines over the attack time. len should match the length given to
// Add, as a shorter one there would cut the release off.
std::function<double(double)> Pad(double f, double len, double attack) {
  return [=](double t) {
    const double env = std::min(1.0, t / attack) * std::min(1.0, (len - t) / attack);
    return (std::sin(kPi2 * f * t) + 0.35 * std::sin(kPi2 * f * 2 * t + 0.5) + 0.12 * std::sin(kPi2 * f * 3 * t)) *
           std::max(0.0, env);
  };
}

std::function<double(double)> Flute(double f, double len) {
  return [=](double t) {
    const double vib = 1 + 0.006 * std::sin(kPi2 * 5 * t) * std::min(1.0, t / 0.3);
    // The clamp at zero matters when Add runs longer than len: without it the envelope would turn
    // negative and the note would swell again.
    const double env = std::min(1.0, t / 0.09) * std::max(0.0, std::min(1.0, (len - t) / 0.15));
    return (std::sin(kPi2 * f * vib * t) + 0.2 * std::sin(kPi2 * f * 2 * vib * t)) * env;
  };
}

std::function<double(double)> Square(double f, double len) {
  return [=](double t) {
    double v = 0;
    // Odd harmonics at 1/k approximate a square wave. Stopping at the seventh keeps the march's
    // highest lead note, 523 Hz, to partials below 3700 Hz, well under half the sample rate.
    for (int k = 1; k <= 7; k += 2) v += std::sin(kPi2 * f * k * t) / k;
    const double env = std::min(1.0, t / 0.01) * std::exp(-t * 1.5) * std::max(0.0, std::min(1.0, (len - t) / 0.03));
    return v * env;
  };
}

std::function<double(double)> Bass(double f, double len) {
  return [=](double t) {
    double v = 0;
    for (int k = 1; k <= 5; ++k) v += std::sin(kPi2 * f * k * t) / (k * k) * (k % 2 ? 1 : 0.6);
    const double env = std::min(1.0, t / 0.008) * std::exp(-t * 2.2) * std::max(0.0, std::min(1.0, (len - t) / 0.03));
    return v * env;
  };
}

std::function<double(double)> Keys(double f, double len) {
  return [=](double t) {
    const double trem = 0.8 + 0.2 * std::sin(kPi2 * 4.5 * t);
    const double v = std::sin(kPi2 * f * t) + 0.3 * std::sin(kPi2 * f * 3 * t) + 0.1 * std::sin(kPi2 * f * 5 * t);
    return v * trem * std::min(1.0, t / 0.01) * std::exp(-t * 1.2) * std::max(0.0, std::min(1.0, (len - t) / 0.05));
  };
}

// Takes no length: after the 0.4 s that callers give it, the decay has brought it to about 4%.
std::function<double(double)> Kick(double amp) {
  return [=](double t) {
    const double f = 45 + 90 * std::exp(-t * 30);
    return amp * std::sin(kPi2 * f * t) * std::exp(-t / 0.12);
  };
}

std::function<double(double)> Tom(double f0, double amp) {
  return [=](double t) { return amp * std::sin(kPi2 * f0 * (1 - 0.3 * std::min(1.0, t * 4)) * t) * std::exp(-t / 0.18); };
}

std::function<double(double)> NoiseHit(const char* seed, double decay, double cutoff, double amp) {
  // The lambda's captures are const and std::function may copy it, so the changing state sits
  // behind shared pointers, and copies continue one stream. Each NoiseHit call starts afresh from
  // its seed, so hits with the same seed and settings sound alike.
  auto n = std::make_shared<Noise>(seed);
  auto lp = std::make_shared<LowPass>();
  auto prev = std::make_shared<float>(0.f);
  lp->Set(cutoff);
  return [=](double t) {
    const float x = (*n)();
    const float hi = x - *prev;  // a crude high-pass for hats and shakers
    *prev = x;
    // Above 4000 the difference from the previous sample is used and the low-pass is bypassed, so
    // 8000 and 9000 select the same bright noise. The snare's 3000 takes the low-pass path.
    return amp * (cutoff > 4000 ? hi : (*lp)(x)) * std::exp(-t / decay);
  };
}

// The effects are normalised to between 0.45 and 0.85, so music peaks well below them.
constexpr float kMusicPeak = 0.251f;  // -12 dBFS

// The map and the wasteland: a slow pentatonic tune over soft chords.
Wave DesertMap() {
  const double beat = 1.0;  // 60 bpm, 6 beats
  Loop l(Samples(6 * beat));
  const int chordA[3] = {57, 60, 64}, chordD[3] = {50, 57, 62};
  for (int k = 0; k < 3; ++k) {
    l.Add(0.0, 3.3, Pad(Note(chordA[k]), 3.3, 0.6));
    l.Add(3.0, 3.3, Pad(Note(chordD[k]), 3.3, 0.6));
  }
  // One entry per half beat. 0 marks a rest and must be skipped, since Note would turn it into a
  // very low tone.
  const int tune[12] = {69, 0, 72, 0, 76, 74, 0, 72, 74, 0, 77, 76};
  for (int i = 0; i < 12; ++i)
    if (tune[i]) l.Add(i * beat / 2, 1.6, Pluck(Note(tune[i]), 0.45, 5, 0.45));
  Normalize(l.w, kMusicPeak);
  return l.w;
}

// The slavers' post: a darker, slower flute over a low drone.
Wave DesertPost() {
  const double beat = 60.0 / 45;  // 45 bpm, 6 beats = 8 s
  Loop l(Samples(6 * beat));
  for (int k = 0; k < 2; ++k) {
    // The second pad starts at 4 s and runs 0.6 s past the 8 s loop, fading out under the first as
    // it comes round.
    l.Add(k * 4.0, 4.6, Pad(Note(38), 4.6, 0.8));
    l.Add(k * 4.0, 4.6, Pad(Note(45), 4.6, 0.8));
  }
  const struct { double at, len; int note; } tune[] = {
      {0.0, 1.2, 62}, {1.33, 0.6, 65}, {2.0, 1.3, 64}, {3.6, 0.9, 60}, {4.67, 1.3, 62}, {6.4, 1.2, 57}};
  for (const auto& n : tune) l.Add(n.at, n.len, Flute(Note(n.note), n.len));
  Normalize(l.w, kMusicPeak);
  return l.w;
}

// The outpost and the briefing: a light march in C.
Wave March() {
  const double beat = 0.6;  // 100 bpm, 8 beats = 4.8 s
  Loop l(Samples(8 * beat));
  const int bass[8] = {36, 43, 36, 43, 41, 36, 43, 43};
  const int lead[16] = {60, 0, 64, 67, 72, 0, 67, 64, 65, 0, 69, 65, 67, 0, 62, 0};
  for (int i = 0; i < 8; ++i) {
    l.Add(i * beat, beat, Bass(Note(bass[i]), beat));
    if (i % 2 == 0) l.Add(i * beat, 0.4, Kick(0.9));
    else l.Add(i * beat, 0.25, NoiseHit("snare", 0.07, 3000, 0.6));
  }
  for (int i = 0; i < 16; ++i)
    if (lead[i]) l.Add(i * beat / 2, beat / 2 * 0.9, Square(Note(lead[i]), beat / 2 * 0.9));
  Normalize(l.w, kMusicPeak);
  return l.w;
}

// Klamath: a bright plucked country tune in G.
Wave Farmland() {
  const double beat = 0.5;  // 120 bpm, 12 beats = 6 s
  Loop l(Samples(12 * beat));
  const int arp[24] = {55, 59, 62, 67, 55, 59, 62, 67, 60, 64, 67, 72, 60, 64, 67, 72, 62, 66, 69, 74, 55, 62, 67, 71};
  // Notes start every 0.25 s but ring for 1 s, so about four overlap. The last wraps 0.75 s into
  // the start.
  for (int i = 0; i < 24; ++i) l.Add(i * beat / 2, 1.0, Pluck(Note(arp[i]), 0.22, 7, 0.7));
  for (int i = 0; i < 12; i += 2) l.Add(i * beat, 0.4, Kick(0.5));
  const int roots[3] = {43, 48, 50};
  for (int k = 0; k < 3; ++k) l.Add(k * 4 * beat, 4 * beat, Bass(Note(roots[k]), 4 * beat));
  Normalize(l.w, kMusicPeak);
  return l.w;
}

// The Den: a lazy blues with a walking bass and swung hats.
Wave DenBlues() {
  const double beat = 60.0 / 90;  // 90 bpm, 8 beats
  Loop l(Samples(8 * beat));
  const int walk[8] = {40, 43, 45, 46, 47, 45, 43, 42};
  for (int i = 0; i < 8; ++i) {
    l.Add(i * beat, beat, Bass(Note(walk[i]), beat));
    l.Add(i * beat, 0.1, NoiseHit("hat1", 0.03, 8000, 0.25));
    // Two thirds of the way through the beat instead of half, which gives the swing.
    l.Add(i * beat + beat * 0.66, 0.1, NoiseHit("hat2", 0.02, 8000, 0.15));
  }
  const int e7[4] = {52, 56, 59, 62}, a7[4] = {57, 61, 64, 67};
  for (int k = 0; k < 4; ++k) {
    l.Add(beat * 1, beat * 1.5, Keys(Note(e7[k]), beat * 1.5));
    l.Add(beat * 5, beat * 1.5, Keys(Note(a7[k]), beat * 1.5));
  }
  Normalize(l.w, kMusicPeak);
  return l.w;
}

// Arroyo: hand drums and a low drone in a strange mode.
Wave Tribal() {
  const double beat = 60.0 / 112.5;  // 12 beats = 6.4 s
  Loop l(Samples(12 * beat));
  const double pattern[12] = {1, 0, 0.6, 1, 0, 0.5, 1, 0, 0.6, 0.8, 0.5, 0.4};
  for (int i = 0; i < 12; ++i) {
    // The pattern value is the loudness, and 0 means no stroke. Each third beat takes the lower
    // drum.
    if (pattern[i] > 0) l.Add(i * beat, 0.6, Tom(i % 3 == 0 ? 110 : 165, pattern[i]));
    l.Add(i * beat + beat / 2, 0.12, NoiseHit("shaker", 0.04, 9000, 0.18));
  }
  const double half = 6 * beat;
  for (int k = 0; k < 2; ++k) {
    // The extra 0.5 s equals the attack, so one pad's release and the next one's rise add up to a
    // steady level, across the loop's seam as well.
    l.Add(k * half, half + 0.5, Pad(Note(40), half + 0.5, 0.5));
    l.Add(k * half, half + 0.5, Pad(Note(41 + k * 6), half + 0.5, 0.7));
  }
  const int tune[6] = {64, 65, 67, 65, 64, 62};
  // The flute stops after 1.6 beats of its 2-beat slot, and its clamped envelope leaves the rest
  // silent as a breath.
  for (int i = 0; i < 6; ++i) l.Add(i * 2 * beat, 2 * beat, Flute(Note(tune[i]), 1.6 * beat));
  Normalize(l.w, kMusicPeak);
  return l.w;
}

}  // namespace

// Matching is exact and case-sensitive, so s and S1 are different sounds. An unknown name gives
// nullopt. The noise seeds are separate literals, so renaming a key here does not change its
// sound.
std::optional<std::vector<float>> MakeEffect(const std::string& name) {
  if (name == "p") return Click();
  if (name == "Reload") return Reload();
  if (name == "s") return Shots(3, 0.085, 1.0, 6000, 0.2, "s");          // a sub-machine-gun burst
  if (name == "S1") return Shots(1, 0.1, 1.0, 7000, 0.3, "S1");          // a pistol
  if (name == "S2") return Shots(1, 0.1, 1.2, 4000, 0.55, "S2");         // rifle and shotgun
  if (name == "S3") return Sniper();
  if (name == "gun5") return Shots(5, 0.07, 1.0, 5000, 0.18, "gun5");    // the turrets
  if (name == "d") return Cry(false);
  if (name == "BabyD") return Cry(true);
  if (name == "guld2") return GhoulDeath();
  if (name == "PlA1") return PlantSpit();
  if (name == "PlD1") return PlantDeath();
  if (name == "td2") return MetalCrash();
  if (name == "bom") return Boom(1.6, "bom");
  if (name == "p2") return Typewriter();
  if (name == "sys") return Shout();
  if (name == "dethclaw3") return Roar();
  if (name == "HMcast") return Chime();
  return std::nullopt;
}

// These keys carry the .wav ending, unlike those of MakeEffect, though the result is still raw
// samples. The first two names differ only in word order and select different tunes.
std::optional<std::vector<float>> MakeMusic(const std::string& name) {
  if (name == "07desert.wav") return DesertMap();
  if (name == "desert07.wav") return DesertPost();
  if (name == "16follow.wav") return March();
  if (name == "Klamath1.wav") return Farmland();
  if (name == "Den.wav") return DenBlues();
  if (name == "Arroyo.wav") return Tribal();
  return std::nullopt;
}

}  // namespace assetgen
