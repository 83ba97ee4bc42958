// Formatting of the host's wide printf-style texts (acutPrintf and friends). The module's
// format strings follow the wide-character convention of the host: %s and %c take
// wide arguments, %S and %C narrow ones, and %I64d is a 64-bit integer. The C library here reads
// %s in a wide format as narrow, so each conversion is rewritten before formatting.
#pragma once
#include <cstdarg>
#include <string>

// The format rewritten for the C library: %s -> %ls, %c -> %lc, %S -> %s, %C -> %c, %hs -> %s,
// %I64 -> %ll, %I32 -> (nothing); everything else is kept.
std::wstring acutPortableFormat(const wchar_t* fmt);
// Formats as vswprintf would with the rewritten format; a null format gives an empty text, and
// a format that the C library rejects gives the format itself unformatted.
std::wstring acutFormatV(const wchar_t* fmt, va_list args);
std::wstring acutFormat(const wchar_t* fmt, ...);
