// Dialogs from templates: modal runs played from the script, modeless bars edited by bar lines.
#include "mfc/CDialog.h"

#include "mfc/AfxResource.h"
#include "mfc/CException.h"
#include "mfc/DialogTemplate.h"
#include "mfc/WindowTable.h"
#include "script/InputQueue.h"
#include "script/Text.h"
#include "script/Transcript.h"

using mfc::ControlKind;
using mfc::WindowRecord;

// Builds dialog windows from templates and plays scripted user actions on them. A modal run takes
// one Dialog input from the queue, creates the window, calls OnInitDialog, applies the actions in
// order until they or the dialog end, and then destroys the window. A modeless bar stays after
// Create, and its actions arrive later through the handler that installBarHandler registers. Both
// use the same helpers, which look a control up by id, act on its record and answer an empty
// string or an error text. EndDialog only marks a modal run as ended, but hides a modeless window.
IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_COMMAND(IDOK, &CDialog::OnOK)
  ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

namespace {

std::wstring num(long long v) { return std::to_wstring(v); }

void record(const char* kind, const std::wstring& text) { script::Transcript::instance().record(kind, text); }

std::wstring dialogName(const WindowRecord& r) { return (r.modeless ? L"bar " : L"dialog ") + num(r.templateId); }

std::string utf8(const std::wstring& s) { return script::toUtf8(s); }

// The names carry their article because they are placed directly after "is" in error messages.
const char* kindName(ControlKind k) {
  switch (k) {
    case ControlKind::Static: return "a static text";
    case ControlKind::Edit: return "an edit box";
    case ControlKind::ComboBox: return "a combo box";
    case ControlKind::Button: return "a push button";
    case ControlKind::CheckBox: return "a check box";
    case ControlKind::RadioButton: return "a radio button";
    case ControlKind::ListBox: return "a list box";
    case ControlKind::ListView: return "a list view";
    case ControlKind::Picture: return "a picture";
    case ControlKind::GroupBox: return "a group box";
    case ControlKind::Custom: return "a custom control";
  }
  return "a control";
}

// A user's edit of a control's text: the text, then the change notification. Empty error on success.
std::string userSet(WindowRecord& dlg, int id, const std::wstring& text) {
  WindowRecord* c = mfc::findChild(dlg.hwnd, id);
  const std::string who = utf8(dialogName(dlg));
  if (!c) return who + " has no control " + std::to_string(id);
  if (!c->enabled) return "control " + std::to_string(id) + " of " + who + " is disabled";
  if (c->kind == ControlKind::Edit) {
    mfc::setText(*c, text);  // tells EN_CHANGE itself
    return {};
  }
  if (c->kind == ControlKind::ComboBox && c->comboStyle != mfc::ComboStyle::DropList) {
    mfc::setText(*c, text);
    // Sent after the text is stored, so the handler already reads the new text.
    mfc::notifyParent(*c, CBN_EDITCHANGE);
    return {};
  }
  return "control " + std::to_string(id) + " of " + who + " is " + kindName(c->kind) +
         (c->kind == ControlKind::ComboBox ? " without an edit part: use choose" : ", which takes no typed text");
}

std::string userCheck(WindowRecord& dlg, int id, int state) {
  WindowRecord* c = mfc::findChild(dlg.hwnd, id);
  const std::string who = utf8(dialogName(dlg));
  if (!c) return who + " has no control " + std::to_string(id);
  if (!c->enabled) return "control " + std::to_string(id) + " of " + who + " is disabled";
  if (c->kind != ControlKind::CheckBox && c->kind != ControlKind::RadioButton)
    return "control " + std::to_string(id) + " of " + who + " is " + kindName(c->kind) + ", not a check box or radio button";
  // Puts the control into the given state rather than toggling it as a click would. BN_CLICKED
  // follows even when the state was already the same.
  mfc::setCheck(*c, state);
  mfc::notifyParent(*c, BN_CLICKED);
  return {};
}

std::string userChoose(WindowRecord& dlg, int id, const std::wstring& item) {
  WindowRecord* c = mfc::findChild(dlg.hwnd, id);
  const std::string who = utf8(dialogName(dlg));
  if (!c) return who + " has no control " + std::to_string(id);
  if (!c->enabled) return "control " + std::to_string(id) + " of " + who + " is disabled";
  if (c->kind == ControlKind::ListView) {
    // A click on a row: it becomes the only selected row.
    int row = -1;
    // The search stops at the first row whose first cell equals the text exactly, so of duplicate
    // rows the upper one is taken. This branch changes only the state bits and sends no
    // notification; userSelectRows is the way to select with one.
    for (size_t i = 0; i < c->items.size() && row < 0; ++i)
      if (c->items[i].text == item) row = static_cast<int>(i);
    if (row < 0) return "control " + std::to_string(id) + " of " + who + " has no row \"" + utf8(item) + "\"";
    for (auto& it : c->items) it.state &= ~static_cast<UINT>(LVIS_SELECTED | LVIS_FOCUSED);
    c->items[static_cast<size_t>(row)].state |= LVIS_SELECTED | LVIS_FOCUSED;
    return {};
  }
  if (c->kind != ControlKind::ComboBox && c->kind != ControlKind::ListBox)
    return "control " + std::to_string(id) + " of " + who + " is " + kindName(c->kind) + ", not a combo, list box or list view";
  int found = -1;
  // An exact match, case included; among equal items the first wins.
  for (size_t i = 0; i < c->items.size() && found < 0; ++i)
    if (c->items[i].text == item) found = static_cast<int>(i);
  if (found < 0) return "control " + std::to_string(id) + " of " + who + " has no item \"" + utf8(item) + "\"";
  // Selected before the parent is told, so a handler asking for the current selection gets the new
  // one.
  mfc::selectItem(*c, found);
  mfc::notifyParent(*c, c->kind == ControlKind::ComboBox ? CBN_SELCHANGE : LBN_SELCHANGE);
  return {};
}

std::string userClick(WindowRecord& dlg, int id) {
  WindowRecord* c = mfc::findChild(dlg.hwnd, id);
  const std::string who = utf8(dialogName(dlg));
  if (!c) return who + " has no control " + std::to_string(id);
  if (!c->enabled) return "control " + std::to_string(id) + " of " + who + " is disabled";
  if (c->kind != ControlKind::Button && c->kind != ControlKind::CheckBox && c->kind != ControlKind::RadioButton)
    return "control " + std::to_string(id) + " of " + who + " is " + kindName(c->kind) + ", not a button";
  // The click goes through the control's own procedure, not straight to the parent. Its handlers
  // may close the dialog, so c is not touched afterwards.
  mfc::controlProc(*c, BM_CLICK, 0, 0);
  return {};
}

// Answers either the record with error left empty, or null with error filled. The caller must pass
// an empty error, since a text already in it would make a good control come back as null.
WindowRecord* listView(WindowRecord& dlg, int id, std::string& error) {
  WindowRecord* c = mfc::findChild(dlg.hwnd, id);
  const std::string who = utf8(dialogName(dlg));
  if (!c) error = who + " has no control " + std::to_string(id);
  else if (!c->enabled) error = "control " + std::to_string(id) + " of " + who + " is disabled";
  else if (c->kind != ControlKind::ListView)
    error = "control " + std::to_string(id) + " of " + who + " is " + kindName(c->kind) + ", not a list view";
  return error.empty() ? c : nullptr;
}

// A user's click (and ctrl-clicks) on rows of a list view: those rows become the selection,
// then the list tells its parent LVN_ITEMCHANGED; a double click then sends NM_DBLCLK.
std::string userSelectRows(WindowRecord& dlg, int id, const std::vector<int>& rows, bool doubleClick) {
  std::string error;
  WindowRecord* c = listView(dlg, id, error);
  if (!c) return error;
  // Row numbers are tested against the count before anything changes, so one past the end leaves
  // the old selection in place.
  for (int r : rows)
    if (r >= static_cast<int>(c->items.size()))
      return "control " + std::to_string(id) + " of " + utf8(dialogName(dlg)) + " has no row " + std::to_string(r) + " (it has " +
             std::to_string(c->items.size()) + ")";
  // The new rows replace the old selection, so an empty list of rows deselects everything.
  for (auto& item : c->items) item.state &= ~static_cast<UINT>(LVIS_SELECTED);
  for (int r : rows) c->items[static_cast<size_t>(r)].state |= LVIS_SELECTED;
  // Copied because a handler may destroy the list, after which c must not be read. The steps below
  // ask findWindow about the handle before sending more.
  const HWND self = c->hwnd, parent = c->parent;
  // One notification stands for the whole change, however many rows it touched.
  NMHDR changed{self, static_cast<UINT_PTR>(id), LVN_ITEMCHANGED};
  SendMessage(parent, WM_NOTIFY, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&changed));
  // The click itself comes after the change of selection, as the list reports it.
  if (mfc::findWindow(self)) {
    NMHDR click{self, static_cast<UINT_PTR>(id), NM_CLICK};
    SendMessage(parent, WM_NOTIFY, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&click));
  }
  if (doubleClick && mfc::findWindow(self)) {
    NMHDR dbl{self, static_cast<UINT_PTR>(id), NM_DBLCLK};
    SendMessage(parent, WM_NOTIFY, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&dbl));
  }
  return {};
}

// What a control shows, one transcript entry: a list view's rows with their cells ("|" between
// cells, "*" before selected rows), a list or combo box's items ("*" before the selected one)
// and a combo's text, a check box's state, any other control's text.
std::string userShow(WindowRecord& dlg, int id) {
  WindowRecord* c = mfc::findChild(dlg.hwnd, id);
  if (!c) return utf8(dialogName(dlg)) + " has no control " + std::to_string(id);
  std::wstring out = dialogName(dlg) + L" control " + num(id) + L":";
  std::wstring own;
  // An attached object may describe itself; when it answers true, its text replaces the general
  // listing below.
  if (CWnd* object = c->object; object && object->ScriptShow(own)) {
    script::Transcript::instance().record("dialog", out + own);
    return {};
  }
  switch (c->kind) {
    case ControlKind::ListView:
      if (c->items.empty()) out += L" no rows";
      for (size_t i = 0; i < c->items.size(); ++i) {
        const auto& item = c->items[i];
        out += L"\n  " + std::wstring((item.state & LVIS_SELECTED) ? L"*" : L"") + num(static_cast<long long>(i)) + L": " + item.text;
        // The first column is the item's own text, so subItems[k] belongs to column k + 1. Missing
        // cells print empty: with 3 columns and one sub-item "A" the row ends in " | A | ".
        // Writing k + 1 < size() also avoids the wrap of size() - 1 when there are no columns.
        for (size_t k = 0; k + 1 < c->columns.size(); ++k) out += L" | " + (k < item.subItems.size() ? item.subItems[k] : std::wstring());
      }
      break;
    case ControlKind::ListBox:
    case ControlKind::ComboBox:
      if (c->kind == ControlKind::ComboBox) out += L" \"" + c->text + L"\"";
      if (c->items.empty()) out += L" no items";
      // With no selection curSel is -1, which equals no index, so no item gets the star.
      for (size_t i = 0; i < c->items.size(); ++i)
        out += L"\n  " + std::wstring(static_cast<int>(i) == c->curSel ? L"*" : L"") + c->items[i].text;
      break;
    case ControlKind::CheckBox:
    case ControlKind::RadioButton: out += L" " + num(c->check); break;
    default: out += L" \"" + c->text + L"\""; break;
  }
  script::Transcript::instance().record("dialog", out);
  return {};
}

// A user's action on a grid or tree, handed to the control object attached to the window.
std::string userControl(WindowRecord& dlg, const script::DialogAction& a) {
  WindowRecord* c = mfc::findChild(dlg.hwnd, a.control);
  const std::string who = utf8(dialogName(dlg));
  if (!c) return who + " has no control " + std::to_string(a.control);
  if (!c->enabled) return "control " + std::to_string(a.control) + " of " + who + " is disabled";
  if (!c->object) return "control " + std::to_string(a.control) + " of " + who + " is " + kindName(c->kind) + ", not a grid or tree";
  // The control object interprets the action itself; an empty answer means success, and other text
  // is prefixed with the control and dialog.
  const std::string error = c->object->OnScriptAction(a.text, a.rows, a.value);
  return error.empty() ? error : "control " + std::to_string(a.control) + " of " + who + ": " + error;
}

// Rebuilds the action as a script line for the transcript, such as "select 105 0 2" for rows 0 and
// 2 of control 105.
std::wstring actionText(const script::DialogAction& a) {
  using K = script::DialogAction::Kind;
  switch (a.kind) {
    case K::Set: return L"set " + num(a.control) + L" " + a.text;
    case K::Check: return L"check " + num(a.control) + L" " + a.text;
    case K::Choose: return L"choose " + num(a.control) + L" " + a.text;
    case K::Click: return L"click " + num(a.control);
    case K::Ok: return L"ok";
    case K::Cancel: return L"cancel";
    case K::Select:
    case K::DblClick: {
      std::wstring t = (a.kind == K::Select ? L"select " : L"dblclick ") + num(a.control);
      for (int r : a.rows) t += L" " + num(r);
      return t;
    }
    case K::Show: return L"show " + num(a.control);
    case K::Control: {
      std::wstring t = a.text + L" " + num(a.control);
      for (int n : a.rows) t += L" " + num(n);
      if (!a.value.empty()) t += L" " + a.value;
      return t;
    }
  }
  return {};
}

}  // namespace

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

CDialog::~CDialog() = default;

BOOL CDialog::CreateFromTemplate(bool modeless) {
  auto& q = script::InputQueue::instance();
  // One object holds one handle; a second creation would overwrite m_hWnd and lose track of the
  // first window.
  if (m_hWnd) {
    q.fail("dialog " + std::to_string(m_nIDTemplate) + " is created while its window already exists");
    return FALSE;
  }
  // A resource instance of the dialog's own wins over the current handle. DoModal makes the same
  // choice, so both look in the same place.
  const HINSTANCE inst = m_hDialogResource ? m_hDialogResource : AfxGetResourceHandle();
  const mfc::DialogTemplate* t = mfc::findDialogTemplate(inst, static_cast<int>(m_nIDTemplate));
  if (!t) {
    q.fail("dialog template " + std::to_string(m_nIDTemplate) +
           " is not among the resources of the current resource handle (was the module's resource handle pushed?)");
    return FALSE;
  }
  WindowRecord& d = mfc::createWindow(m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr);
  d.isDialog = true;
  d.kind = ControlKind::Custom;
  d.templateId = t->id;
  d.modeless = modeless;
  d.resource = inst;
  d.text = t->caption;
  d.rect = CRect(0, 0, t->size.cx, t->size.cy);
  // The record points to the object and m_hWnd below points back, so messages to the window can
  // reach this dialog's handlers.
  d.object = this;
  m_hWnd = d.hwnd;
  subclassed_ = false;
  // The loop works from the handle, so it does not rely on the reference d while further windows
  // are created.
  const HWND self = d.hwnd;
  for (const auto& c : t->controls) {
    WindowRecord& r = mfc::createWindow(self);
    r.kind = c.kind;
    r.id = c.id;
    r.text = c.text;
    r.rect = c.rect;
    r.visible = !c.hidden;
    r.enabled = !c.disabled;
    r.comboStyle = c.comboStyle;
    r.sorted = c.sorted;
    r.groupStart = c.groupStart;
    r.autoCheck = c.autoCheck;
    r.className = c.className;
    r.bitmapId = c.bitmapId;
    // A missing bitmap is reported, but the control and the rest of the dialog are still created.
    if (c.kind == ControlKind::Picture && c.bitmapId && !mfc::findBitmap(inst, c.bitmapId))
      q.fail("bitmap " + std::to_string(c.bitmapId) + " of dialog template " + std::to_string(t->id) +
             " is not among the resources of its instance");
    if (c.kind == ControlKind::ComboBox || c.kind == ControlKind::ListBox) {
      // For a combo box this text is what its edit part shows, so the template's text must not
      // appear as if it had been entered.
      r.text.clear();
      for (const auto& item : c.items) mfc::addItem(r, item);
    }
    // If several buttons are marked as default, the last one in the template counts.
    if (c.defaultButton) m_nDefID = static_cast<DWORD>(c.id);
  }
  return TRUE;
}

INT_PTR CDialog::DoModal() {
  auto& q = script::InputQueue::instance();
  const std::wstring name = L"dialog " + num(m_nIDTemplate);
  const HINSTANCE inst = m_hDialogResource ? m_hDialogResource : AfxGetResourceHandle();
  const mfc::DialogTemplate* t = mfc::findDialogTemplate(inst, static_cast<int>(m_nIDTemplate));
  if (!t) {
    CreateFromTemplate(false);  // records the failure
    return -1;
  }
  // Only peeked at: an input meant for something else must stay in the queue for its own reader.
  const script::Input* next = q.peek();
  if (!next || next->kind != script::InputKind::Dialog || next->id != static_cast<int>(m_nIDTemplate)) {
    std::string msg = utf8(name) + " (" + utf8(t->caption) + ") opened with no scripted answer";
    if (next) msg += "; the next input is \"" + utf8(next->text) + "\" at " + next->where();
    else msg += "; the script has ended";
    q.fail(msg);
    record("dialog", name + L" opened: " + t->caption + L" (no scripted answer)");
    // The dialog counts as cancelled without a window being made or OnInitDialog being called, and
    // the caller carries on.
    return IDCANCEL;
  }
  // Kept as a local copy, since handlers may take further inputs, for a nested dialog for
  // instance, while the loop still walks these actions.
  const script::Input answer = q.take();
  // Set before the window exists, because OnInitDialog may already call EndDialog, which looks at
  // m_bModal. The action loop then does not start. The result stays -1 until EndDialog sets it.
  m_bModal = true;
  m_bEnded = false;
  m_nModalResult = -1;
  if (!CreateFromTemplate(false)) return -1;
  WindowRecord* self = mfc::findWindow(m_hWnd);
  self->visible = true;
  record("dialog", name + L" opened: " + t->caption);
  // The handle is kept apart from m_hWnd so that the window can still be asked about after
  // handlers have run.
  const HWND hwnd = m_hWnd;

  try {
    OnInitDialog();
    // Messages posted during OnInitDialog are handled before the first action, and the call at the
    // end of the loop does the same between actions.
    mfc::pumpMessages();
    size_t i = 0;
    for (; i < answer.actions.size() && !m_bEnded; ++i) {
      const script::DialogAction& a = answer.actions[i];
      const std::string where = answer.file + ":" + std::to_string(a.line);
      // Looked up anew for each action, since the previous one may have destroyed the window.
      WindowRecord* d = mfc::findWindow(hwnd);
      if (!d) break;
      script::Transcript::instance().record("input", name + L": " + actionText(a));
      // A hidden dialog refuses the action and records a failure, but the loop goes on with the
      // next one.
      if (!d->visible) {
        q.fail(where + ": " + utf8(name) + " is hidden (the editor has control), so it takes no " + utf8(actionText(a)));
        continue;
      }
      std::string error;
      using K = script::DialogAction::Kind;
      switch (a.kind) {
        case K::Set: error = userSet(*d, a.control, a.text); break;
        // Only the text "1" checks the control; anything else unchecks it.
        case K::Check: error = userCheck(*d, a.control, a.text == L"1" ? BST_CHECKED : BST_UNCHECKED); break;
        case K::Choose: error = userChoose(*d, a.control, a.text); break;
        case K::Click: error = userClick(*d, a.control); break;
        // Sent as a command, so the message maps pick the most derived handler. The dialog may
        // stay open, as when OnOK finds bad data, and the next actions can then correct the entry.
        case K::Ok: SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0); break;
        case K::Cancel: SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0); break;
        case K::Select: error = userSelectRows(*d, a.control, a.rows, false); break;
        case K::DblClick: error = userSelectRows(*d, a.control, a.rows, true); break;
        case K::Show: error = userShow(*d, a.control); break;
        case K::Control: error = userControl(*d, a); break;
      }
      if (!error.empty()) q.fail(where + ": " + error);
      mfc::pumpMessages();
    }
    // i already stands on the first unused action: if the action at index 1 of 5 closes the
    // dialog, i is 2 and 3 answers are reported as left over.
    if (m_bEnded && i < answer.actions.size()) {
      q.fail(answer.file + ":" + std::to_string(answer.actions[i].line) + ": " + utf8(name) + " closed with code " +
             std::to_string(m_nModalResult) + " before this answer; " + std::to_string(answer.actions.size() - i) +
             " answer(s) left unused");
    }
    if (!m_bEnded && mfc::findWindow(hwnd)) {
      q.fail(answer.where() + ": the answers of " + utf8(name) + " ended while it was still open; it is cancelled");
      // Cancel is tried through the normal handler first, so its clean-up runs. A handler may
      // decline to close, and then the EndDialog below ends the run with IDCANCEL.
      SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
      if (!m_bEnded) EndDialog(IDCANCEL);
    }
  } catch (...) {
    // The window and the modal flag are cleared before the exception travels on, so no open window
    // is left behind. The test is needed because a handler may already have destroyed it.
    if (mfc::findWindow(hwnd)) mfc::destroyWindow(hwnd);
    m_bModal = false;
    record("dialog", name + L" closed by an exception");
    throw;
  }
  // Destruction waits until here, so a handler that calls EndDialog can still read its controls
  // afterwards.
  if (mfc::findWindow(hwnd)) mfc::destroyWindow(hwnd);
  m_bModal = false;
  record("dialog", name + L" closed: " + num(m_nModalResult));
  // Messages posted while closing are handled before the caller sees the result.
  mfc::pumpMessages();
  return m_nModalResult;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
  // Registered before the bar exists, so it can be driven as soon as it is shown; repeated calls
  // have no effect.
  mfc::installBarHandler();
  // Replaces the template id and parent given to the constructor.
  m_nIDTemplate = templateId;
  m_pParentWnd = parent;
  // With this false, EndDialog hides the bar instead of marking a run as ended.
  m_bModal = false;
  m_bEnded = false;
  if (!CreateFromTemplate(true)) return FALSE;
  const mfc::DialogTemplate* t = mfc::findDialogTemplate(mfc::findWindow(m_hWnd)->resource, static_cast<int>(templateId));
  record("bar", L"bar " + num(templateId) + L" created: " + (t ? t->caption : std::wstring()));
  OnInitDialog();
  return TRUE;
}

BOOL CDialog::OnInitDialog() {
  // Copies the members into the controls. An override that does not call this version has to load
  // the controls itself.
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  // Refused data keeps the dialog open, and the result is not set.
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

// Ends without UpdateData, so edits not yet saved do not reach the members.
void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::EndDialog(int result) {
  m_nModalResult = result;
  // A modal window stays alive until DoModal leaves its loop. A modeless one is hidden but keeps
  // its handle, so it can be shown again, while another Create on the same object is refused.
  if (m_bModal) m_bEnded = true;
  else ShowWindow(SW_HIDE);
}

void CDialog::GotoDlgCtrl(CWnd* control) {
  if (control) control->SetFocus();
}

namespace mfc {

void installBarHandler() {
  static bool installed = false;
  if (installed) return;
  // The flag lasts for the whole process, so the queue receives this handler once.
  installed = true;
  script::InputQueue::instance().setBarHandler([](const script::Input& in, std::string& error) -> bool {
    WindowRecord* bar = nullptr;
    // The loop does not stop at a match, so among visible bars of the same template the last one
    // in allWindows is used.
    for (HWND h : allWindows())
      if (WindowRecord* r = findWindow(h); r && r->isDialog && r->modeless && r->visible && r->templateId == in.id) bar = r;
    if (!bar) {
      error = "no floating bar of template " + std::to_string(in.id) + " is shown";
      return false;
    }
    using K = script::DialogAction::Kind;
    // Only the first action of an input is played. An input without actions counts as a set, using
    // the input's own control and value.
    const script::DialogAction* a = in.actions.empty() ? nullptr : &in.actions.front();
    switch (a ? a->kind : K::Set) {
      case K::Check: error = userCheck(*bar, a->control, a->text == L"1" ? BST_CHECKED : BST_UNCHECKED); break;
      case K::Choose: error = userChoose(*bar, a->control, a->text); break;
      case K::Click: error = userClick(*bar, a->control); break;
      case K::Select: error = userSelectRows(*bar, a->control, a->rows, false); break;
      case K::DblClick: error = userSelectRows(*bar, a->control, a->rows, true); break;
      case K::Show: error = userShow(*bar, a->control); break;
      case K::Control: error = userControl(*bar, *a); break;
      default: error = userSet(*bar, in.control, in.value); break;
    }
    // Posted messages are handled here even when the action failed.
    pumpMessages();
    return error.empty();
  });
}

}  // namespace mfc
