// The kernel's error reporter: an operation that meets a fault it can live with reports it here
// and goes on. Each report goes to the command line and is kept, in order, with its code, so
// that a run or a test can read what was reported.
#pragma once
#include <string>
#include <vector>

namespace KXERROR {

struct Report {
  std::wstring text;
  int code = 0;
};

// Prints "\n<text>" on the command line, notes "<code>: <text>" as "error-report" in the
// transcript and keeps the report. A null text reports an empty text.
void PrintInfo(const wchar_t* text, int code);

// The reports since the last clear, oldest first.
const std::vector<Report>& Reports();
void ClearReports();

}  // namespace KXERROR
