// The application's component chooser: the window in which a user picks a component of the
// project with its section form. Headless it is a prompt on the command line: the answer names
// a component by its name or its id; Enter keeps the component the chooser opened on; Esc
// closes it without a choice.
#pragma once

class YV_UIFunction {
 public:
  // 1 with the chosen component in chosen; 0 (chosen untouched) when nothing was chosen, also
  // for a name or id the project does not hold ("\n没有该构件" is printed) and for Enter when
  // curId names no component.
  static int ShowCurComIDVector(int curId, int& chosen);
};
