// The drawing library's printers on the command line: the general one and the error printer
// that marks where an exception was caught. Both take printf-style formats as acutPrintf does.
#pragma once

int KxAcutPrintf(const wchar_t* format, ...);
// Error messages go to the command line too, and are also noted as "error-print" in the
// transcript so that tests can tell them from ordinary output.
int KxAcutPrintfErrMsg(const wchar_t* format, ...);
