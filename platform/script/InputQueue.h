// The input queue: every answer the module gets from a user comes from here, filled from a
// script file or by a test. Nothing ever waits for a person:
// - the first time the module asks and the queue is empty, the answer is Esc and the run is
//   marked as having run out of input;
// - every later ask past the end fails the run (and is answered Esc again); after
//   kMaxAsksPastEnd such asks the queue throws InputExhausted, so that a loop which re-asks on
//   Esc cannot spin forever.
// Bar items ("bar N set ID text") are not answers: whenever the queue is read, the bar items at
// its front are handed to the bar handler first (the floating bars of the GUI layer). Fault
// items ("*fault*") are not answers either: when the queue is read they go to the fault handler
// (the crash guard's fault hook, armed for the next guard point), in their order among the bars.
#pragma once
#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "script/Input.h"

namespace script {

class InputExhausted : public std::runtime_error {
 public:
  InputExhausted() : std::runtime_error("the script ended while input was still asked for") {}
};

class InputQueue {
 public:
  static constexpr int kMaxAsksPastEnd = 1000;

  static InputQueue& instance();

  // Empties the queue and forgets the run's failures, the out-of-input mark and the last point.
  void reset();
  void push(Input in);
  void pushAll(const std::vector<Input>& ins);
  // Parses UTF-8 script text and appends it (ScriptError on a malformed line).
  void feed(const std::string& text, const std::string& file = "<test>");

  bool empty();
  size_t size() const { return items_.size(); }
  // The next answer without taking it; null when the queue is empty.
  const Input* peek();
  // Takes the next answer. An empty queue answers Cancel, as above.
  Input take();
  // Takes the next item at the command prompt: never an ask, so the end of the queue is not a
  // failure and answers nullopt.
  std::optional<Input> takeAtCommandPrompt();

  // Marks the run as failed; the host exits non-zero when any failure is recorded.
  void fail(const std::string& message);
  const std::vector<std::string>& failures() const { return failures_; }
  bool ranOut() const { return ranOut_; }

  using BarHandler = std::function<bool(const Input&, std::string& error)>;
  void setBarHandler(BarHandler h) { barHandler_ = std::move(h); }
  using FaultHandler = std::function<void(const Input&)>;
  void setFaultHandler(FaultHandler h) { faultHandler_ = std::move(h); }

  // The last point entered, the base of relative points.
  double lastX = 0, lastY = 0, lastZ = 0;

 private:
  void applyBars();

  std::deque<Input> items_;
  std::vector<std::string> failures_;
  bool ranOut_ = false;
  int asksPastEnd_ = 0;
  BarHandler barHandler_;
  FaultHandler faultHandler_;
};

}  // namespace script
