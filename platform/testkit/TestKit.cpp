// Script helpers for tests.
#include "testkit/TestKit.h"

#include "script/InputQueue.h"
#include "script/Transcript.h"

namespace testkit {

void startScript(const std::string& text) {
  script::Transcript::instance().clear();
  script::InputQueue::instance().reset();
  script::InputQueue::instance().feed(text);
}

}  // namespace testkit
