// Dialog templates and bitmaps as data: a module registers its resources under its instance
// handle when it loads, and a dialog is made from the template found under the current resource
// handle. Coordinates are dialog units, taken one to one as the headless window units. Every
// field has a default, so designated initialisers may name only the fields that matter.
#pragma once
#include <string>
#include <vector>

#include "mfc/CRect.h"
#include "mfc/WinDef.h"

namespace mfc {

enum class ControlKind { Static, Edit, ComboBox, Button, CheckBox, RadioButton, ListBox, ListView, Picture, GroupBox, Custom };
enum class ComboStyle { DropDown, DropList, Simple };

struct ControlTemplate {
  int id = -1;                        // -1 for controls that are never addressed
  ControlKind kind = ControlKind::Static;
  std::wstring text = {};
  CRect rect = {};                    // left, top, right, bottom
  std::vector<std::wstring> items = {};  // the initial list of a combo or list box
  ComboStyle comboStyle = ComboStyle::DropDown;
  bool sorted = false;                // combo and list boxes: AddString keeps the items sorted
  bool groupStart = false;            // radio buttons next to each other form a group; this starts a new one
  bool autoCheck = true;              // check boxes and radio buttons check themselves on a click
  bool defaultButton = false;
  bool disabled = false;
  bool hidden = false;
  int bitmapId = 0;                   // Picture: a bitmap registered under the same instance
  std::wstring className = {};        // Custom: the registered window class
};

struct DialogTemplate {
  int id = 0;
  std::wstring caption = {};
  CSize size = {};
  std::wstring font = L"宋体";
  int fontSize = 10;
  std::vector<ControlTemplate> controls = {};  // in tab order, which is also the order of radio groups
};

struct BitmapResource {
  int id = 0;
  CSize size = {};
  std::wstring description = {};      // what the picture shows
  std::vector<COLORREF> pixels = {};  // row by row, or empty
};

// A menu resource: its popups, each with its items in order (an item of id 0 is a separator).
struct MenuItemTemplate {
  UINT id = 0;
  std::wstring text = {};
};
struct PopupTemplate {
  std::wstring text = {};
  std::vector<MenuItemTemplate> items = {};
};
struct MenuResource {
  int id = 0;
  std::vector<PopupTemplate> popups = {};
};

// Registering a template again under the same instance and id replaces it. A template with two
// controls of one id (other than -1) or an id of 0 throws std::invalid_argument.
void registerDialogTemplate(HINSTANCE instance, DialogTemplate tmpl);
void registerBitmap(HINSTANCE instance, BitmapResource bitmap);
void registerMenu(HINSTANCE instance, MenuResource menu);
// Null when the instance has no such resource.
const DialogTemplate* findDialogTemplate(HINSTANCE instance, int id);
const BitmapResource* findBitmap(HINSTANCE instance, int id);
const MenuResource* findMenu(HINSTANCE instance, int id);
// Forgets every resource of the instance (a module that unloads).
void unregisterResources(HINSTANCE instance);

}  // namespace mfc
