// The component service's windows that the generation dialogs open: the component-property
// window and the section-form window of a component. Headless, each records its opening in the
// transcript ("window" entries) and closes at once; nothing in the project changes.
#pragma once

class CKXUI_Context {
 public:
  // The property window of the component (of its type): records it; 1 for a component the
  // project holds, else 0.
  static int Open_GJXX(int comId, int comType);
  // The section-form window of the component: records it and leaves out as preset (no form was
  // chosen); 1 for a component the project holds, else 0.
  static int GetSelectVectorDlg(int comId, int vectorId, int& out, int mode);
};
