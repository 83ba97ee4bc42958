// The component windows of the application that the generation dialogs open. Headless they
// are recorded in the transcript ("call" entries) and change nothing.
#pragma once

class CKXUI_Context {
 public:
  // The component-property window for the components of the type (project -1: the open one).
  static void Open_GJXX(int project, int comType);
};
