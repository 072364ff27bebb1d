// The services the engine asks of the platform. Each is an interface with a real
// implementation in platform/sdl and a recording one for tests (engine/testing).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/geometry.h"

namespace engine {

// Image sizes by file name; the platform loads and draws the pixels itself.
class ImageService {
public:
    virtual ~ImageService() = default;
    // Size in pixels of the named image, or nothing when it cannot be had.
    virtual std::optional<Size> image_size(const std::string& name) = 0;
};

// Measures a single line of text as a label would draw it.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual Size measure(const std::string& text, const std::string& font, float size) = 0;
};

// Background music and one-shot effects. Every call returns at once.
class AudioService {
public:
    virtual ~AudioService() = default;
    virtual void set_music_volume(float volume) = 0;
    virtual void play_music(const std::string& file, bool loop) = 0;
    virtual void play_effect(const std::string& file, bool loop, float pitch, float pan,
                             float gain) = 0;
};

// Text messages to the host application layer (the open-URL call). No answer comes back.
class HostMessages {
public:
    virtual ~HostMessages() = default;
    virtual void open_url(const std::string& text) = 0;
};

// One finished line of the debug log (no trailing newline).
class DebugLog {
public:
    virtual ~DebugLog() = default;
    virtual void write(const std::string& line) = 0;
};

// Uniformly distributed 32-bit unsigned values.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual std::uint32_t next() = 0;
};

// Non-owning handles to the services of one run; the host owns the implementations.
struct Services {
    ImageService* images = nullptr;
    TextMeasure* text = nullptr;
    AudioService* audio = nullptr;
    HostMessages* host = nullptr;
    DebugLog* log = nullptr;
    RandomSource* random = nullptr;
};

}  // namespace engine
