// The component windows of the application that the dialogs open: the component-property
// window and the section-form window of a component. Headless they are recorded in the
// transcript ("call" entries), close at once and change nothing.
#pragma once

class CKXUI_Context {
 public:
  // The component-property window: for the components of the type (comId -1) or for the
  // component comId of that type.
  static void Open_GJXX(int comId, int comType);
  // The section-form window of the component: records it and leaves out as preset (no form was
  // chosen); 1 for a component the project holds, else 0 (nothing recorded).
  static int GetSelectVectorDlg(int comId, int vectorId, int& out, int mode);
};
