// The command-line printers of the drawing library.
#include "KxArxBase/KxPrint.h"

#include <cstdarg>
#include <string>

#include "arx/ed/Editor.h"
#include "arx/ed/Printf.h"
#include "script/Transcript.h"

// Formats the arguments first, then prints the result through a fixed "%ls", so that a percent
// sign in the finished text is not read as a format again; the error printer also records the
// text.
int KxAcutPrintf(const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  std::wstring text = acutFormatV(format, args);
  va_end(args);
  return acutPrintf(L"%ls", text.c_str());
}

int KxAcutPrintfErrMsg(const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  std::wstring text = acutFormatV(format, args);
  va_end(args);
  script::Transcript::instance().record("error-print", text);
  return acutPrintf(L"%ls", text.c_str());
}
