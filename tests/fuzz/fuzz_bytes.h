// Reads a fuzzer's bytes as small numbers, front to back; past the end every read is zero, so
// any input, however short, decodes to a whole stream.
#pragma once

#include <cstddef>
#include <cstdint>

namespace parlour_fuzz {

class FuzzBytes {
  public:
    FuzzBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return pos_ >= size_; }
    std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    // Big-endian; each read is its own statement, so every compiler reads in the same order.
    std::uint16_t u16() {
        std::uint16_t high = byte();
        return static_cast<std::uint16_t>(high << 8 | byte());
    }
    std::uint32_t u32() {
        std::uint32_t high = u16();
        return high << 16 | u16();
    }
    // 0 to 1, in steps of 1/65535.
    float fraction() { return static_cast<float>(u16()) / 65535.0f; }
    // One of n choices (n > 0).
    std::size_t pick(std::size_t n) { return byte() % n; }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

}  // namespace parlour_fuzz
