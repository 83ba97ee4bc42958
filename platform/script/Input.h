// One scripted user input: what a line (or a dialog block) of a script file answers.
#pragma once
#include <string>
#include <vector>

namespace script {

enum class InputKind {
  Enter,          // an empty line
  Cancel,         // *cancel*: Esc
  Point,          // x,y or x,y,z
  RelativePoint,  // @dx,dy or @dx,dy,dz: relative to the last point entered
  Number,         // a line that is one number (its text is kept too, for text prompts)
  Word,           // anything else: a keyword, a text answer, yes/no/ok/cancel, a command name
  PickPoint,      // pick x,y
  PickHandle,     // pick #HANDLE
  Window,         // window x1,y1 x2,y2
  Crossing,       // crossing x1,y1 x2,y2
  Dialog,         // dialog N ... end
  Bar,            // bar N set ID text, or bar N ACTION: one dialog action on a shown modeless window
  Fault,          // *fault*: arms the fault hook for the next guard point (not an answer)
  Grip,           // grip #HANDLE start|end x,y: a grip of an entity dragged to a point
  Tip,            // tip x,y: the cursor rests over a point
};

struct DialogAction {
  enum class Kind { Set, Check, Choose, Click, Ok, Cancel, Select, DblClick, Show, Control };
  Kind kind = Kind::Ok;
  int control = 0;
  std::wstring text;  // Set: the text; Check: "0" or "1"; Choose: the item
  std::vector<int> rows;  // Select: the rows to select (none: clear); DblClick: the one row
  // Control: the verb (cell, edit, rclick, tick, key) in text, its numbers in rows and, for
  // edit, the typed text in value.
  std::wstring value;
  int line = 0;
};

struct Input {
  InputKind kind = InputKind::Enter;
  double x = 0, y = 0, z = 0;   // Point, RelativePoint, PickPoint, Grip and Tip, first corner
  double x2 = 0, y2 = 0;        // second corner of Window and Crossing
  bool hasZ = false;
  double number = 0;            // Number
  std::wstring text;            // the line as written, trimmed; PickHandle: the handle text
  std::wstring handle;          // Grip: the entity's handle text
  bool startGrip = false;       // Grip: the start point's grip (else the end point's)
  int id = 0;                   // Dialog and Bar: the template number
  int control = 0;              // Bar: the control id
  std::wstring value;           // Bar: the new text of the control
  std::vector<DialogAction> actions;  // Dialog; Bar: its one action
  std::string file;
  int line = 0;

  // "file:line" for messages.
  std::string where() const;
};

}  // namespace script
