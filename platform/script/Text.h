// Conversions between the wide texts the platform speaks (they hold Chinese) and the UTF-8 of
// files and the console. Invalid UTF-8 bytes become U+FFFD instead of failing.
#pragma once
#include <string>
#include <string_view>

namespace script {

std::string toUtf8(std::wstring_view text);
std::wstring fromUtf8(std::string_view text);

// Numbers in transcripts are printed rounded so that byte noise does not change them: at most
// three decimals, no needless trailing zeros, and never "-0".
std::string formatNumber(double value);

}  // namespace script
