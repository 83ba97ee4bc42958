// The scripted input queue.
#include "script/InputQueue.h"

#include "script/ScriptParser.h"
#include "script/Text.h"
#include "script/Transcript.h"

namespace script {

// Feeds scripted answers in order to whoever asks and writes what is taken to the transcript,
// dialog blocks excepted. Reading through empty, peek or take first runs the bar and fault items
// at the front, so even a test for emptiness can call handlers and consume items. Failures are
// collected here rather than thrown, until the asks past the end reach their limit.
InputQueue& InputQueue::instance() {
  static InputQueue q;
  return q;
}

// Both handlers stay installed across a reset.
void InputQueue::reset() {
  items_.clear();
  failures_.clear();
  ranOut_ = false;
  asksPastEnd_ = 0;
  lastX = lastY = lastZ = 0;
}

void InputQueue::push(Input in) { items_.push_back(std::move(in)); }

void InputQueue::pushAll(const std::vector<Input>& ins) {
  for (const auto& i : ins) items_.push_back(i);
}

void InputQueue::feed(const std::string& text, const std::string& file) { pushAll(parseScript(text, file)); }

void InputQueue::applyBars() {
  while (!items_.empty() && (items_.front().kind == InputKind::Bar || items_.front().kind == InputKind::Fault)) {
    // Taken off the queue before the handler runs, so a handler that reads the queue again does
    // not meet the same item.
    Input bar = std::move(items_.front());
    items_.pop_front();
    Transcript::instance().record("input", bar.text);
    if (bar.kind == InputKind::Fault) {
      if (faultHandler_) faultHandler_(bar);
      else fail(bar.where() + ": no fault hook to arm");
      continue;
    }
    std::string error;
    if (!barHandler_) error = "no floating bar is shown";
    else if (!barHandler_(bar, error) && error.empty()) error = "the bar did not take the value";
    if (!error.empty()) fail(bar.where() + ": " + error);
  }
}

bool InputQueue::empty() {
  applyBars();
  return items_.empty();
}

const Input* InputQueue::peek() {
  applyBars();
  return items_.empty() ? nullptr : &items_.front();
}

Input InputQueue::take() {
  applyBars();
  if (items_.empty()) {
    Input esc;
    esc.kind = InputKind::Cancel;
    esc.text = L"*cancel*";
    esc.file = "<end of script>";
    if (!ranOut_) {
      ranOut_ = true;
      Transcript::instance().record("input", L"*cancel* (end of script)");
      return esc;
    }
    // The first ask on an empty queue returned above uncounted: ask 2 records the one failure, ask
    // 1001 throws.
    if (++asksPastEnd_ == 1) fail("the script ended while input was still asked for");
    if (asksPastEnd_ >= kMaxAsksPastEnd) throw InputExhausted();
    return esc;
  }
  Input in = std::move(items_.front());
  items_.pop_front();
  if (in.kind != InputKind::Dialog) Transcript::instance().record("input", in.text);
  return in;
}

std::optional<Input> InputQueue::takeAtCommandPrompt() {
  applyBars();
  if (items_.empty()) return std::nullopt;
  return take();
}

void InputQueue::fail(const std::string& message) {
  failures_.push_back(message);
  Transcript::instance().record("error", fromUtf8(message));
}

}  // namespace script
