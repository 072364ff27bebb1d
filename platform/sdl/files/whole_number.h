// A whole number written in text, as the command line, the page's address and an input
// script's seed line give one: decimal digits only (no sign, no spaces, no "0x"), at most
// 18446744073709551615.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// How messages name what whole_number() reads: "--seed needs " + kWholeNumberWords.
inline constexpr std::string_view kWholeNumberWords =
    "a whole number from 0 to 18446744073709551615";

inline std::optional<std::uint64_t> whole_number(std::string_view text) {
    std::uint64_t v = 0;
    const char* last = text.data() + text.size();
    auto [end, ec] = std::from_chars(text.data(), last, v);
    if (text.empty() || ec != std::errc() || end != last) return std::nullopt;
    return v;
}

}  // namespace platform
