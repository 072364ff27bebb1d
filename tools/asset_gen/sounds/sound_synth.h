// The game's three sounds, synthesised: the water-bubble button blip, the click of the
// loading screen's balloons, and the background music loop; and their MP3 encoding.
#pragma once

#include <string_view>
#include <vector>

namespace parlour::art {

inline constexpr int kSampleRate = 44100;
// The music loop lasts exactly this many samples (24 s); every voice wraps round it, so the
// last sample runs straight on into the first.
inline constexpr int kMusicLoopFrames = 24 * kSampleRate;

struct Pcm {
    int channels = 1;
    std::vector<float> samples;  // interleaved, -1..1
    int frames() const { return channels ? int(samples.size()) / channels : 0; }
};

Pcm synth_bubble();
Pcm synth_click();
Pcm synth_music_loop();

// The synthesiser of a sound file name, or null when there is none.
using Synth = Pcm (*)();
Synth find_synth(std::string_view name);

// MP3 at 44.1 kHz, constant bit rate, with the encoder's gapless info frame (delay and
// padding) and no ID3 tag, so the same samples always give the same bytes. A `loop` is
// encoded with its own end before it and its own start after it, hidden from gapless
// players through the info frame, so that the loop point decodes as cleanly as the middle.
inline constexpr int kLoopContextFrames = 2304;
std::vector<unsigned char> encode_mp3(const Pcm& pcm, int kbps, bool loop);

}  // namespace parlour::art
