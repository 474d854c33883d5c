/// @file reverb.cpp
#include "reverb.h"

#include <algorithm>

namespace soundgen {
namespace {

// Mutually prime delays (samples at 44.1 kHz) keep the echoes from lining up into a buzz.
constexpr int kCombDelays[] = {1116, 1188, 1277, 1356, 1422, 1491};
constexpr int kAllpassDelays[] = {556, 441, 341, 225};
constexpr float kAllpassGain = 0.5f;
constexpr float kInputGain = 0.03f;

std::vector<float> delayLine(int samples, float size, int spread) {
  // At least one sample is kept, because process() takes positions modulo the buffer size. Spread
  // is added after scaling: 1116 at size 0.5 with spread 20 gives 578.
  return std::vector<float>(static_cast<std::size_t>(std::max(1.0f, samples * size + spread)),
                            0.0f);
}

}  // namespace

// Capping feedback below 1 makes every trip round a comb lose level, so the tail dies out instead
// of building up.
Reverb::Reverb(const ReverbParams& params, int spread)
    : feedback_(std::clamp(params.feedback, 0.0f, 0.98f)),
      damping_(std::clamp(params.damping, 0.0f, 1.0f)) {
  for (int d : kCombDelays) combs_.push_back({delayLine(d, params.size, spread)});
  for (int d : kAllpassDelays) allpasses_.push_back({delayLine(d, params.size, spread / 2)});
}

float Reverb::process(float x) {
  const float in = x * kInputGain;
  float out = 0.0f;
  for (Line& c : combs_) {
    // Read before the slot is overwritten: this is the sample stored one full buffer length ago.
    const float y = c.buf[c.pos];
    // A one-pole low-pass inside the feedback path, so highs fade further on each trip.
    c.lowState = y * (1.0f - damping_) + c.lowState * damping_;
    c.buf[c.pos] = in + c.lowState * feedback_;
    c.pos = (c.pos + 1) % c.buf.size();
    out += y;
  }
  // These run in series, each taking the previous one's output, while the combs above all hear the
  // same input.
  for (Line& a : allpasses_) {
    const float delayed = a.buf[a.pos];
    a.buf[a.pos] = out + delayed * kAllpassGain;
    a.pos = (a.pos + 1) % a.buf.size();
    out = delayed - out;
  }
  return out;
}

Samples withReverb(const Samples& dry, const ReverbParams& params, float wet, double tailSeconds) {
  Samples out(dry.size() + toSamples(tailSeconds), 0.0f);
  Reverb room(params);
  for (std::size_t i = 0; i < out.size(); ++i) {
    // Silence is fed in after the dry sound ends, so the room rings out into the added tail.
    const float x = i < dry.size() ? dry[i] : 0.0f;
    out[i] = x + wet * room.process(x);
  }
  return out;
}

Samples loopReverb(const Samples& loop, const ReverbParams& params, int spread) {
  Samples wet(loop.size(), 0.0f);
  Reverb room(params, spread);
  // The first pass only fills the room with the loop's own end; the second is what plays.
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t i = 0; i < loop.size(); ++i) wet[i] = room.process(loop[i]);
  }
  return wet;
}

}  // namespace soundgen
