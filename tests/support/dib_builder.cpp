/*
 * Appends fields to one growing block, each call returning the builder so that calls chain in the
 * order of the layout. The other methods all end in Bytes, which alone writes m_block.
 */
#include "tests/support/dib_builder.h"

DibBuilder& DibBuilder::Header(std::int32_t width, std::int32_t height, std::uint16_t bitCount, std::uint32_t imageSize,
                               std::int32_t xPelsPerMeter, std::int32_t yPelsPerMeter, std::uint32_t colorsUsed)
{
    Dword(40);
    Dword(static_cast<std::uint32_t>(width));
    // The cast keeps the bits of a negative value: a height of -2 is stored as FE FF FF FF.
    Dword(static_cast<std::uint32_t>(height));
    Word(1);
    Word(bitCount);
    Dword(0);
    Dword(imageSize);
    Dword(static_cast<std::uint32_t>(xPelsPerMeter));
    Dword(static_cast<std::uint32_t>(yPelsPerMeter));
    Dword(colorsUsed);
    return Dword(0);
}

DibBuilder& DibBuilder::Color(std::uint8_t blue, std::uint8_t green, std::uint8_t red)
{
    return Bytes({blue, green, red, 0});
}

DibBuilder& DibBuilder::Bytes(std::initializer_list<std::uint8_t> bytes)
{
    m_block.insert(m_block.end(), bytes);
    return *this;
}

DibBuilder& DibBuilder::Dword(std::uint32_t value)
{
    // Lowest byte first, whatever the host's byte order: 0x12345678 becomes 78 56 34 12.
    return Bytes({static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value >> 16),
                  static_cast<std::uint8_t>(value >> 24)});
}

DibBuilder& DibBuilder::Word(std::uint16_t value)
{
    return Bytes({static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8)});
}
