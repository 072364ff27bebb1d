// The game's three sounds, synthesised, and their MP3 encoding through libmp3lame.
#include "tools/asset_gen/sounds/sound_synth.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string_view>
#include <thread>

namespace parlour::art {

namespace {

constexpr double kTau = 2 * std::numbers::pi;

void normalise(Pcm& pcm, float peak) {
    float top = 0;
    for (float s : pcm.samples) top = std::max(top, std::fabs(s));
    if (top <= 0) return;
    for (float& s : pcm.samples) s *= peak / top;
}

// A rising sine chirp with a fast attack and an exponential fall: one bubble.
void bubble_blip(Pcm& pcm, double start, double f0, double f1, double length, double gain) {
    const int first = int(start * kSampleRate);
    const int count = int(length * kSampleRate);
    double phase = 0;
    for (int i = 0; i < count && first + i < pcm.frames(); ++i) {
        const double t = double(i) / kSampleRate;
        const double f = f0 * std::pow(f1 / f0, t / length);
        phase += kTau * f / kSampleRate;
        const double env =
            (1 - std::exp(-t / 0.002)) * std::exp(-t / (length * 0.35)) * (1 - t / length);
        pcm.samples[first + i] += float(gain * env * std::sin(phase));
    }
}

// Frequency of a note given in semitones from A4.
double note(int semitones) {
    return 440.0 * std::pow(2.0, semitones / 12.0);
}

// Adds a voice whose envelope and wave are functions of its own time, written round the
// loop so that a note crossing the end carries on from the start.
template <typename Wave>
void add_wrapped(std::vector<float>& buf, int channels, int channel, double start, double length,
                 Wave wave) {
    const int n = kMusicLoopFrames;
    const int first = int(std::lround(start * kSampleRate));
    const int count = int(length * kSampleRate);
    for (int i = 0; i < count; ++i) {
        const int at = ((first + i) % n + n) % n;
        buf[size_t(at) * channels + channel] += float(wave(double(i) / kSampleRate));
    }
}

// Schroeder reverb run twice round the loop; the second lap, whose tails came from the
// first, is the steady periodic answer.
std::vector<float> loop_reverb(const std::vector<float>& dry, int channels, int channel,
                               int spread) {
    const int n = kMusicLoopFrames;
    const int comb_len[] = {1557 + spread, 1617 + spread, 1491 + spread, 1422 + spread};
    const int ap_len[] = {225 + spread / 3, 556 + spread / 3};
    std::vector<std::vector<float>> comb(4), ap(2);
    for (int k = 0; k < 4; ++k) comb[k].assign(comb_len[k], 0.f);
    for (int k = 0; k < 2; ++k) ap[k].assign(ap_len[k], 0.f);
    int ci[4] = {0, 0, 0, 0}, ai[2] = {0, 0};
    std::vector<float> wet(n);
    for (int lap = 0; lap < 2; ++lap) {
        for (int i = 0; i < n; ++i) {
            const float x = dry[size_t(i) * channels + channel];
            float sum = 0;
            for (int k = 0; k < 4; ++k) {
                const float y = comb[k][ci[k]];
                comb[k][ci[k]] = x + y * 0.78f;
                ci[k] = (ci[k] + 1) % comb_len[k];
                sum += y;
            }
            float v = sum * 0.25f;
            for (int k = 0; k < 2; ++k) {
                const float b = ap[k][ai[k]];
                const float out = -v + b;
                ap[k][ai[k]] = v + b * 0.5f;
                ai[k] = (ai[k] + 1) % ap_len[k];
                v = out;
            }
            if (lap == 1) wet[i] = v;
        }
    }
    return wet;
}

}  // namespace

Pcm synth_bubble() {
    Pcm pcm;
    pcm.channels = 1;
    pcm.samples.assign(size_t(0.32 * kSampleRate), 0.f);
    bubble_blip(pcm, 0.000, 380, 1050, 0.090, 1.0);
    bubble_blip(pcm, 0.070, 620, 1500, 0.070, 0.6);
    bubble_blip(pcm, 0.140, 520, 1350, 0.060, 0.35);
    normalise(pcm, 0.8f);
    return pcm;
}

Pcm synth_click() {
    Pcm pcm;
    pcm.channels = 1;
    pcm.samples.assign(size_t(0.08 * kSampleRate), 0.f);
    std::uint32_t seed = 12345;
    for (int i = 0; i < pcm.frames(); ++i) {
        const double t = double(i) / kSampleRate;
        seed = seed * 1664525u + 1013904223u;
        const double noise = (seed >> 8) / double(1u << 23) - 1.0;
        const double attack = 1 - std::exp(-t / 0.0003);
        pcm.samples[i] = float(attack * (std::sin(kTau * 2200 * t) * std::exp(-t / 0.004) +
                                         0.5 * std::sin(kTau * 1100 * t) * std::exp(-t / 0.010) +
                                         0.4 * noise * std::exp(-t / 0.0015)));
    }
    normalise(pcm, 0.8f);
    return pcm;
}

// Soft pads in A minor (Am, F, Dm, E, six seconds each) over a bass, with a slow celesta
// line, all in a gentle reverb. Each chord swells and fades in a 12 s sine-squared window
// and the windows overlap by half, so the pad's loudness stays level across every change
// of chord, the loop point included.
Pcm synth_music_loop() {
    Pcm pcm;
    pcm.channels = 2;
    pcm.samples.assign(size_t(kMusicLoopFrames) * 2, 0.f);
    // Each chord's voices on one channel are one task writing a mono buffer of its own; the
    // buffers are summed in a fixed order, so the result does not depend on the scheduling.
    const int chords[4][3] = {{-12, -9, -5}, {-16, -12, -9}, {-19, -16, -12}, {-17, -13, -10}};
    const int bass[4] = {-24, -28, -31, -29};
    const double chord_len = 6.0;
    auto chord_task = [&](int c, int ch, std::vector<float>& buf) {
        const double start = c * chord_len - chord_len / 2;
        auto window = [=](double t) {
            const double s = std::sin(std::numbers::pi * t / (2 * chord_len));
            return s * s;
        };
        for (int v = 0; v < 3; ++v) {
            const double f = note(chords[c][v]);
            const double detune = ch == 0 ? 1.0018 : 0.9983;
            add_wrapped(buf, 1, 0, start, 2 * chord_len, [=](double t) {
                const double p = kTau * f * t;
                const double wave = std::sin(p) + 0.35 * std::sin(2 * p + 0.5) +
                                    0.12 * std::sin(3 * p + 1.0) + 0.8 * std::sin(p * detune + 2.0);
                const double shimmer = 1 + 0.15 * std::sin(kTau * 0.25 * t + v + ch);
                return 0.05 * window(t) * wave * shimmer;
            });
        }
        const double fb = note(bass[c]);
        add_wrapped(buf, 1, 0, start, 2 * chord_len, [=](double t) {
            const double p = kTau * fb * t;
            return 0.10 * window(t) * (std::sin(p) + 0.25 * std::sin(2 * p));
        });
    };
    // The celesta: a slow, questioning line; times in seconds, pitches in semitones from A4.
    struct Bell {
        double at;
        int pitch;
    };
    static constexpr Bell kBells[] = {
        {0.5, 7},   {2.0, 3},  {3.5, 0},  {5.0, 2},    // over Am: E C A B
        {6.5, 8},   {8.0, 7},  {9.5, 3},  {11.0, 0},   // over F: F E C A
        {12.5, 5},  {14.0, 3}, {15.5, 0}, {17.0, -4},  // over Dm: D C A F
        {18.5, -1}, {20.0, 2}, {21.5, 5}, {23.0, 11},  // over E: G# B D G#
    };
    auto bell_task = [&](int ch, std::vector<float>& buf) {
        for (const Bell& b : kBells) {
            const double f = note(b.pitch);
            const double pan = ch == 0 ? 0.8 + 0.2 * std::sin(b.at) : 0.8 - 0.2 * std::sin(b.at);
            add_wrapped(buf, 1, 0, b.at, 3.0, [=](double t) {
                const double attack = 1 - std::exp(-t / 0.004);
                return 0.09 * pan * attack *
                       (std::sin(kTau * f * t) * std::exp(-t / 0.9) +
                        0.3 * std::sin(kTau * f * 2.76 * t) * std::exp(-t / 0.25) +
                        0.15 * std::sin(kTau * f * 5.4 * t) * std::exp(-t / 0.08)) *
                       (1 - t / 3.0);
            });
        }
    };
    constexpr int kTasks = 4 * 2 + 2;
    std::vector<std::vector<float>> parts(kTasks, std::vector<float>(kMusicLoopFrames, 0.f));
    {
        std::vector<std::thread> pool;
        for (int c = 0; c < 4; ++c)
            for (int ch = 0; ch < 2; ++ch)
                pool.emplace_back(chord_task, c, ch, std::ref(parts[c * 2 + ch]));
        for (int ch = 0; ch < 2; ++ch) pool.emplace_back(bell_task, ch, std::ref(parts[8 + ch]));
        for (std::thread& t : pool) t.join();
    }
    for (int k = 0; k < kTasks; ++k) {
        const int ch = k < 8 ? k % 2 : k - 8;
        for (int i = 0; i < kMusicLoopFrames; ++i) pcm.samples[size_t(i) * 2 + ch] += parts[k][i];
    }
    // Reverb, a little wider on the right; one task per channel.
    std::vector<float> wet[2];
    {
        std::thread left([&] { wet[0] = loop_reverb(pcm.samples, 2, 0, 0); });
        wet[1] = loop_reverb(pcm.samples, 2, 1, 23);
        left.join();
    }
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < kMusicLoopFrames; ++i) {
            float& s = pcm.samples[size_t(i) * 2 + ch];
            s = 0.75f * s + 0.5f * wet[ch][i];
        }
    normalise(pcm, 0.7f);
    return pcm;
}

Synth find_synth(std::string_view name) {
    if (name == "008900842-water-bubble.mp3") return synth_bubble;
    if (name == "Button_Click.mp3") return synth_click;
    if (name == "mainbg.mp3") return synth_music_loop;
    return nullptr;
}

namespace {

// CRC-16 as the info frame uses it (polynomial 0x8005, reflected, starting from 0).
unsigned crc16(const unsigned char* data, size_t n) {
    unsigned crc = 0;
    for (size_t i = 0; i < n; ++i) {
        crc ^= data[i];
        for (int b = 0; b < 8; ++b) crc = (crc & 1) ? (crc >> 1) ^ 0xA001 : crc >> 1;
    }
    return crc & 0xFFFF;
}

// Adds `extra_delay` and `extra_padding` samples to the info frame's encoder delay and
// padding, so gapless players skip them, and reseals the frame's CRC.
bool stretch_info_frame(unsigned char* frame, size_t size, int extra_delay, int extra_padding) {
    const std::string_view bytes(reinterpret_cast<const char*>(frame), size);
    const size_t info = bytes.find("Info");
    constexpr size_t kLame = 120, kDelay = 21, kCrcSpan = 190;
    if (info == std::string_view::npos || info + kLame + kDelay + 3 > size || kCrcSpan + 2 > size ||
        bytes.substr(info + kLame, 4) != "LAME")
        return false;
    unsigned char* dp = frame + info + kLame + kDelay;
    const int delay = ((dp[0] << 4) | (dp[1] >> 4)) + extra_delay;
    const int padding = ((dp[1] & 0xF) << 8 | dp[2]) + extra_padding;
    if (delay > 0xFFF || padding > 0xFFF) return false;
    dp[0] = static_cast<unsigned char>(delay >> 4);
    dp[1] = static_cast<unsigned char>(((delay & 0xF) << 4) | (padding >> 8));
    dp[2] = static_cast<unsigned char>(padding & 0xFF);
    const unsigned crc = crc16(frame, kCrcSpan);
    frame[kCrcSpan] = static_cast<unsigned char>(crc >> 8);
    frame[kCrcSpan + 1] = static_cast<unsigned char>(crc & 0xFF);
    return true;
}

}  // namespace

std::vector<unsigned char> encode_mp3(const Pcm& source, int kbps, bool loop) {
    // A loop is encoded with the end of the loop before it and the start after it, so the
    // encoder sees the music that really surrounds the loop point; the info frame then tells
    // gapless players to skip those extra samples.
    const int context = loop ? kLoopContextFrames : 0;
    Pcm looped;
    if (loop) {
        const int n = source.frames(), ch = source.channels;
        looped.channels = ch;
        looped.samples.reserve(source.samples.size() + size_t(2 * context * ch));
        for (int i = n - context; i < n; ++i)
            for (int c = 0; c < ch; ++c)
                looped.samples.push_back(source.samples[size_t(i) * ch + c]);
        looped.samples.insert(looped.samples.end(), source.samples.begin(), source.samples.end());
        for (int i = 0; i < context; ++i)
            for (int c = 0; c < ch; ++c)
                looped.samples.push_back(source.samples[size_t(i) * ch + c]);
    }
    const Pcm& pcm = loop ? looped : source;
    std::vector<unsigned char> out;
    lame_global_flags* gfp = lame_init();
    if (!gfp) return out;
    lame_set_in_samplerate(gfp, kSampleRate);
    lame_set_out_samplerate(gfp, kSampleRate);
    lame_set_num_channels(gfp, pcm.channels);
    lame_set_mode(gfp, pcm.channels == 1 ? MONO : JOINT_STEREO);
    lame_set_VBR(gfp, vbr_off);
    lame_set_brate(gfp, kbps);
    lame_set_quality(gfp, 5);
    lame_set_bWriteVbrTag(gfp, 1);
    lame_set_write_id3tag_automatic(gfp, 0);
    if (lame_init_params(gfp) < 0) {
        lame_close(gfp);
        return out;
    }
    const int frames = pcm.frames();
    out.resize(size_t(1.25 * frames + 7200) + 16384);
    int written = 0;
    if (pcm.channels == 2) {
        written = lame_encode_buffer_interleaved_ieee_float(gfp, pcm.samples.data(), frames,
                                                            out.data(), int(out.size()));
    } else {
        written = lame_encode_buffer_ieee_float(gfp, pcm.samples.data(), pcm.samples.data(), frames,
                                                out.data(), int(out.size()));
    }
    if (written < 0) {
        lame_close(gfp);
        return {};
    }
    const int tail = lame_encode_flush(gfp, out.data() + written, int(out.size()) - written);
    if (tail < 0) {
        lame_close(gfp);
        return {};
    }
    out.resize(size_t(written + tail));
    // The info frame (encoder delay and padding, for gapless players) goes over the
    // placeholder frame that the encoder left at the start.
    unsigned char tag[2880];
    const size_t tag_len = lame_get_lametag_frame(gfp, tag, sizeof tag);
    lame_close(gfp);
    if (tag_len == 0 || tag_len > out.size()) return {};
    if (loop && !stretch_info_frame(tag, tag_len, context, context)) return {};
    std::copy(tag, tag + tag_len, out.begin());
    return out;
}

}  // namespace parlour::art
