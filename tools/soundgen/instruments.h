/// @file instruments.h The band: each call renders one dry mono note or drum hit.
#pragma once

#include <cstdint>

#include "pcm.h"

namespace soundgen {

Samples kickDrum(double punch = 1.0);
/// `seed` varies the noise of each hit so repeated hits are not identical copies.
Samples snareDrum(std::uint32_t seed, double tightness = 1.0);
Samples hiHat(std::uint32_t seed, bool open);
Samples shaker(std::uint32_t seed);

/// seconds is how long the note is held; every instrument adds its own release.
Samples bassNote(int midi, double seconds, double brightness = 1.0);
Samples padNote(int midi, double seconds);
Samples pluckNote(int midi, double seconds);
Samples leadNote(int midi, double seconds);
Samples bellNote(int midi, double seconds);
/// A short muted chord (root, fifth, octave): the chug of a driving rhythm part.
Samples powerStab(int rootMidi, double seconds);

}  // namespace soundgen
