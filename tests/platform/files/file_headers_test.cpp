// The PNG header check and the PNG size read.
#include "platform/sdl/files/file_headers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The span only views the string, so the string must outlive it.
std::span<const unsigned char> bytes(const std::string& s) {
    return {reinterpret_cast<const unsigned char*>(s.data()), s.size()};
}

// Signature, IHDR length and name, then width 00 00 03 00 (768) and height 00 00 04 00 (1024). The
// explicit 24 keeps the zero bytes, at which the literal would otherwise end.
const std::string kPng = std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x03\0\0\0\x04\0", 24);

TEST(FileHeaders, RecognisesPngStarts) {
    struct Case {
        std::string data;
        bool png;
    };
    const Case kCases[] = {
        {kPng, true},      {"ID3\x03", false}, {"\xFF\xFB\x90\x00", false},
        {"<html>", false}, {"", false},        {kPng.substr(0, 7), false},
    };
    for (const Case& c : kCases) EXPECT_EQ(platform::is_png_header(bytes(c.data)), c.png) << c.data;
}

TEST(FileHeaders, ReadsThePngSizeFromItsHeader) {
    std::optional<engine::Size> s = platform::png_size(bytes(kPng));
    ASSERT_TRUE(s);
    EXPECT_EQ(*s, (engine::Size{768, 1024}));
    // Twenty bytes stop after the width, before the height.
    EXPECT_FALSE(platform::png_size(bytes(kPng.substr(0, 20))));
    std::string no_ihdr = kPng;
    no_ihdr[12] = 'X';
    EXPECT_FALSE(platform::png_size(bytes(no_ihdr)));
    std::string zero = kPng;
    // The width is bytes 16 to 19 and only byte 18 was nonzero, so it becomes 0.
    zero[18] = zero[19] = 0;
    EXPECT_FALSE(platform::png_size(bytes(zero)));
}

}  // namespace
