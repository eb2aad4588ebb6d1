// Renders a composed piece with FluidSynth and a General MIDI SoundFont,
// offline (no audio driver), as a seamless stereo loop.
#pragma once

#include <string>

#include "music_score.h"
#include "synth.h"

namespace sfx {

// Debian's timgm6mb-soundfont.
constexpr const char* kDefaultSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// Interleaved stereo at kRate, exactly one loop long; empty with error set
// when the SoundFont cannot be loaded.
Buffer RenderPiece(const Piece& piece, const std::string& soundFont, std::string& error);

}  // namespace sfx
