// Recording doubles of the engine services, for tests and tools that drive the engine frame
// by frame without a platform.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/seeded_random.h"
#include "engine/services.h"

namespace engine::testing {

// Sizes from a table; unknown names get the fallback size (or nothing when it is unset).
class TableImages : public ImageService {
public:
    std::map<std::string, Size> sizes;
    std::optional<Size> fallback = Size{100, 100};
    std::vector<std::string> asked;
    std::optional<Size> image_size(const std::string& name) override {
        asked.push_back(name);
        auto it = sizes.find(name);
        if (it != sizes.end()) return it->second;
        return fallback;
    }
};

// Monospaced stand-in: each character 0.6 x size wide, lines 1.2 x size high.
class FixedTextMeasure : public TextMeasure {
public:
    Size measure(const std::string& text, const std::string&, float size) override {
        return {0.6f * size * static_cast<float>(text.size()), 1.2f * size};
    }
};

class RecordingAudio : public AudioService {
public:
    struct Call {
        enum class Kind { Volume, Music, Effect } kind;
        std::string file;
        bool loop = false;
        float pitch = 0, pan = 0, gain = 0, volume = 0;
    };
    std::vector<Call> calls;
    void set_music_volume(float v) override { calls.push_back({Call::Kind::Volume, "", false, 0, 0, 0, v}); }
    void play_music(const std::string& f, bool loop) override {
        calls.push_back({Call::Kind::Music, f, loop, 0, 0, 0, 0});
    }
    void play_effect(const std::string& f, bool loop, float pitch, float pan, float gain) override {
        calls.push_back({Call::Kind::Effect, f, loop, pitch, pan, gain, 0});
    }
    std::vector<std::string> effects() const {
        std::vector<std::string> out;
        for (const Call& c : calls)
            if (c.kind == Call::Kind::Effect) out.push_back(c.file);
        return out;
    }
};

class RecordingHost : public HostMessages {
public:
    std::vector<std::string> messages;
    void open_url(const std::string& text) override { messages.push_back(text); }
};

class RecordingLog : public DebugLog {
public:
    std::vector<std::string> lines;
    void write(const std::string& line) override { lines.push_back(line); }
};

// Yields f(i) for the i-th draw (0-based); counts the draws.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::function<std::uint32_t(std::size_t)> f) : f_(std::move(f)) {}
    explicit ScriptedRandom(std::vector<std::uint32_t> values)
        : f_([values](std::size_t i) { return values.empty() ? 0u : values[i % values.size()]; }) {}
    std::uint32_t next() override { return f_(draws++); }
    std::size_t draws = 0;

private:
    std::function<std::uint32_t(std::size_t)> f_;
};

using engine::SeededRandom;

// All the doubles together, with a Services view of them.
struct RecordingServices {
    TableImages images;
    FixedTextMeasure text;
    RecordingAudio audio;
    RecordingHost host;
    RecordingLog log;
    SeededRandom random{1};
    Services services() { return {&images, &text, &audio, &host, &log, &random}; }
};

}  // namespace engine::testing
