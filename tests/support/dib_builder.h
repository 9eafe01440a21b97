#pragma once

// Builds packed DIBs byte by byte for the tests, so that expected blocks are written out as the
// format lays them down rather than by the code under test.

#include "platform/global_block.h"

#include <cstdint>
#include <initializer_list>

class DibBuilder {
public:
    // A 40-byte header: size, width, height, planes 1, bit count, compression 0, the image size
    // given, both resolutions, colours used, colours important 0.
    DibBuilder& Header(std::int32_t width, std::int32_t height, std::uint16_t bitCount, std::uint32_t imageSize = 0,
                       std::int32_t xPelsPerMeter = 0, std::int32_t yPelsPerMeter = 0, std::uint32_t colorsUsed = 0);
    // Colour-table entries as blue, green, red, reserved.
    DibBuilder& Color(std::uint8_t blue, std::uint8_t green, std::uint8_t red);
    DibBuilder& Bytes(std::initializer_list<std::uint8_t> bytes);
    DibBuilder& Dword(std::uint32_t value);
    DibBuilder& Word(std::uint16_t value);

    GlobalBlock Block() const { return m_block; }

private:
    GlobalBlock m_block;
};
