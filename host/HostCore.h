// The runner of beamhost, as a library so that tests run it in process: it reads the project
// and the drawing, parses the whole script, loads the module and runs the script at the
// command prompt, unloads the module, then saves the drawing and its SVG plan. Every bad
// input is reported with its file, line or object handle; a run with any error writes nothing.
#pragma once
#include <memory>
#include <string>
#include <vector>

class AcDbDatabase;

namespace beamhost {

struct Options {
  std::string project;  // project file; empty: an empty project
  std::string drawing;  // drawing file; empty: a new drawing
  std::string script;
  std::string save;     // where the drawing goes; empty: not saved
  std::string svg;      // where the plan goes; empty: not written
  std::string records;  // where the calculation records go (Records.h); empty: not collected
  std::string module;   // the module library; empty: see modulePath
};

// Parses `beamhost [--project P] [--drawing D] SCRIPT [--save OUT] [--svg OUT] [--records OUT]
// [--module M]`.
bool parseArgs(const std::vector<std::string>& args, Options& out, std::string& error);
std::string usage();

// The module to load: the option, else $BEAMHOST_MODULE, else beammodule.so beside the running
// program, else beammodule.so in the build's binary folder.
std::string modulePath(const Options& opts);

struct Result {
  int exitCode = 0;                  // 0 when the run had no error
  std::string transcript;            // the transcript of the run, one entry a line
  std::vector<std::string> errors;   // each names its file, line or handle and what was expected
  std::unique_ptr<AcDbDatabase> drawing;  // the drawing after the run (null when none was read)
  std::string records;               // the calculation records after the script, when asked for
  Result();
  ~Result();
  Result(Result&&) noexcept;
  Result& operator=(Result&&) noexcept;
  std::string errorText() const;     // the errors, one a line
};

// One run. The input queue, the transcript, the project and the host's run state are reset at
// its start, so runs may follow each other in one process. The working database is cleared at
// its end; the drawing stays in the result.
Result run(const Options& opts);

// Runs what the input queue holds at the command prompt, with the module loaded and the drawing
// current (run's middle step). The first input that is no command, a command that fails, and a
// command that leaves an object of the working drawing open end it with a run failure.
void runCommands();

// The program: prints the transcript on out and the errors on err; answers the exit code.
int main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// A summary of a drawing for comparisons: the number of objects per class, then one line per
// model-space entity with its class, handle and extents, numbers rounded.
std::string summarizeDrawing(AcDbDatabase& db);

}  // namespace beamhost
