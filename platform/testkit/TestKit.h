// Fixture builders and script helpers for tests: a floor with axis grid, walls, openings,
// columns and beams; a project with its components.
#pragma once
#include <string>

namespace testkit {

// Resets the transcript and the input queue and feeds the script text.
void startScript(const std::string& text);

}  // namespace testkit
