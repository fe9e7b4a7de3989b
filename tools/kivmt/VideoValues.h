// The values of kivmt's video verbs: pixel formats, render qualities and pixel aspect ratios. Every
// verb reads them through these parsers, so that "kivmt describe format bgra" and "kivmt cost bgra
// vuya" accept the same words, and every name comes from the library's lists.
#pragma once

#include "Args.h"

#include <kivmediatypes/PixelAspectRatio.h>
#include <kivmediatypes/PixelFormat.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kivmt {

// A pixel format: the constant's suffix (BGRA_4444_8u, any case, with or without kPixelFormat_),
// the FourCC's text (exact case first, then any case where only one format matches), a 0x value,
// any, invalid.
kivmediatypes::PixelFormat ParsePixelFormat(std::string_view inText);
// A comma-separated list of formats; an empty text is an empty list.
kivmediatypes::PixelFormatVector ParsePixelFormatList(std::string_view inText);
// The name kivmt prints for a format: the constant's suffix, "Any", "Invalid", or the FourCC's text.
std::string WritePixelFormat(const kivmediatypes::PixelFormat& inFormat);
// The four characters of a FourCC, first character in the least significant byte; '.' for bytes
// that are not printable.
std::string FourCCText(std::uint32_t inFourCC);
// "0x" and inDigits upper-case hexadecimal digits.
std::string Hex(std::uint32_t inValue, int inDigits);

// A render quality: its value (1 to 5) or its name (draft, low, medium, high, max).
kivmediatypes::RenderQuality ParseQuality(std::string_view inText);
// The library's quality names, lowest quality first, and the range of their values ("1 to 5").
std::vector<std::string> QualityNames();
std::string QualityRange();

// A pixel aspect ratio: "n/d" (or "n:d") with unsigned 32-bit terms, or a standard's name (square,
// dvntsc, …, unknown, any: the library's names).
kivmediatypes::PixelAspectRatio ParseRatio(std::string_view inText);
// The library's ratio names, in its order.
std::vector<std::string> RatioNames();
// "10/11".
std::string RatioPair(const kivmediatypes::PixelAspectRatio& inRatio);

}  // namespace kivmt
