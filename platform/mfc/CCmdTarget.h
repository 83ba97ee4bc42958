// Message maps: each class that declares one has a table from (message, notification code,
// control id range) to a handler, searched from the most derived class up through its bases;
// the first entry that fits handles the message. Handlers are named as member pointers,
// `ON_BN_CLICKED(IDC_PICK, &CMyDlg::OnPick)`.
#pragma once
#include "mfc/CObject.h"
#include "mfc/CRect.h"
#include "mfc/WinDef.h"
#include "mfc/WinUser.h"

// Ties window messages to member functions through static tables. BEGIN_MESSAGE_MAP opens a
// function holding a static array, the ON_ lines between fill it, and END_MESSAGE_MAP ends the
// array and links it to the base class's map. Each row carries a captureless lambda that casts the
// target back to its class and unpacks wParam and lParam into the handler's arguments. A lookup
// starts at the virtual GetMessageMap, which gives the map of the object's real class, and moves
// up through pfnGetBaseMap.
class CCmdTarget;
class CWnd;

using AFX_MSGHANDLER = void (*)(CCmdTarget* target, WPARAM wParam, LPARAM lParam, LRESULT* result);

// The ON_ macros fill this by position, so the order of the fields must match their braces.
struct AFX_MSGMAP_ENTRY {
  UINT nMessage;  // 0 ends the table
  UINT nCode;     // WM_COMMAND and WM_NOTIFY: the notification code
  UINT nID;       // WM_COMMAND and WM_NOTIFY: the first control id
  UINT nLastID;   // and the last one
  AFX_MSGHANDLER pfn;
};

// The base is linked by function, not by address: each map is a local static built on the first
// call of its function, so the link does not depend on the order in which source files are
// initialised.
struct AFX_MSGMAP {
  const AFX_MSGMAP* (*pfnGetBaseMap)();
  const AFX_MSGMAP_ENTRY* lpEntries;
};

#define afx_msg

// Leaves protected access in force, so public members declared after it need their own label.
// GetThisMessageMap cannot be private, because the map of a derived class takes its address.
#define DECLARE_MESSAGE_MAP()                   \
 protected:                                     \
  static const AFX_MSGMAP* GetThisMessageMap(); \
  const AFX_MSGMAP* GetMessageMap() const override;

// ThisClass and TheBaseClass exist only inside this function, so the ON_ lines work only between
// BEGIN and END. baseClass should be the direct base: naming one further up leaves the handlers in
// between out of the chain.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                  \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                             \
    using ThisClass [[maybe_unused]] = theClass;                                \
    using TheBaseClass = baseClass;                                             \
    static const AFX_MSGMAP_ENTRY _messageEntries[] = {

// The row of zeros stops the search and must stay last. Both tables are static, so the returned
// address stays valid.
#define END_MESSAGE_MAP()                                                        \
  {0, 0, 0, 0, nullptr}};                                                        \
  static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
  return &messageMap;                                                            \
  }

// Cuts the id to 16 bits, the width in which WM_COMMAND carries it: an id of -1 becomes 65535.
#define AFX_CTL_ID(id) static_cast<UINT>(static_cast<WORD>(id))
// An unchecked cast. It holds because a table is reached only from an object of its class or of
// one derived from it.
#define AFX_THIS(t) static_cast<ThisClass*>(t)

// Commands and control notifications (WM_COMMAND).
#define ON_COMMAND(id, memberFxn)                                                                   \
  {WM_COMMAND, 0, AFX_CTL_ID(id), AFX_CTL_ID(id),                                                   \
   [](CCmdTarget* t, WPARAM, LPARAM, LRESULT*) { (AFX_THIS(t)->*(memberFxn))(); }},
// The handler receives the id that fired: with a range of 100 to 102, control 101 passes 101.
#define ON_COMMAND_RANGE(id, idLast, memberFxn)                                                     \
  {WM_COMMAND, 0, AFX_CTL_ID(id), AFX_CTL_ID(idLast),                                               \
   [](CCmdTarget* t, WPARAM w, LPARAM, LRESULT*) { (AFX_THIS(t)->*(memberFxn))(LOWORD(w)); }},
#define ON_CONTROL(code, id, memberFxn)                                                             \
  {WM_COMMAND, static_cast<UINT>(code), AFX_CTL_ID(id), AFX_CTL_ID(id),                             \
   [](CCmdTarget* t, WPARAM, LPARAM, LRESULT*) { (AFX_THIS(t)->*(memberFxn))(); }},
#define ON_CONTROL_RANGE(code, id, idLast, memberFxn)                                               \
  {WM_COMMAND, static_cast<UINT>(code), AFX_CTL_ID(id), AFX_CTL_ID(idLast),                         \
   [](CCmdTarget* t, WPARAM w, LPARAM, LRESULT*) { (AFX_THIS(t)->*(memberFxn))(LOWORD(w)); }},
// BN_CLICKED is 0, the code ON_COMMAND stores too, so for one id both macros make the same match
// and the earlier row wins.
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_EDITUPDATE(id, memberFxn) ON_CONTROL(CBN_EDITUPDATE, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_STN_CLICKED(id, memberFxn) ON_CONTROL(STN_CLICKED, id, memberFxn)

// Notifications (WM_NOTIFY): handler(NMHDR*, LRESULT*), the result starting at 0.
#define ON_NOTIFY(code, id, memberFxn)                                                              \
  {WM_NOTIFY, static_cast<UINT>(code), AFX_CTL_ID(id), AFX_CTL_ID(id),                              \
   [](CCmdTarget* t, WPARAM, LPARAM l, LRESULT* r) { (AFX_THIS(t)->*(memberFxn))(reinterpret_cast<NMHDR*>(l), r); }},
// The id handed on comes from the NMHDR, not from wParam, so a sender must fill idFrom.
#define ON_NOTIFY_RANGE(code, id, idLast, memberFxn)                                                \
  {WM_NOTIFY, static_cast<UINT>(code), AFX_CTL_ID(id), AFX_CTL_ID(idLast),                          \
   [](CCmdTarget* t, WPARAM, LPARAM l, LRESULT* r) {                                                \
     auto* h = reinterpret_cast<NMHDR*>(l);                                                         \
     (AFX_THIS(t)->*(memberFxn))(static_cast<UINT>(h->idFrom), h, r);                               \
   }},

// Any message: LRESULT handler(WPARAM, LPARAM).
#define ON_MESSAGE(message, memberFxn)                                                              \
  {static_cast<UINT>(message), 0, 0, 0,                                                             \
   [](CCmdTarget* t, WPARAM w, LPARAM l, LRESULT* r) { *r = (AFX_THIS(t)->*(memberFxn))(w, l); }},
// The number is read once, when the table is first built, so a variable holding a registered
// message must be set before then.
#define ON_REGISTERED_MESSAGE(message, memberFxn) ON_MESSAGE(message, memberFxn)

// Window messages with their fixed handler names.
#define AFX_ON_WM(message, call) \
  {message, 0, 0, 0, [](CCmdTarget* t, [[maybe_unused]] WPARAM w, [[maybe_unused]] LPARAM l, LRESULT*) { AFX_THIS(t)->call; }},
#define ON_WM_CLOSE() AFX_ON_WM(WM_CLOSE, OnClose())
#define ON_WM_DESTROY() AFX_ON_WM(WM_DESTROY, OnDestroy())
#define ON_WM_PAINT() AFX_ON_WM(WM_PAINT, OnPaint())
#define ON_WM_SIZE() AFX_ON_WM(WM_SIZE, OnSize(static_cast<UINT>(w), LOWORD(l), HIWORD(l)))
// Positions are signed: a low word of 65526 means -10. The sizes of WM_SIZE stay unsigned.
#define ON_WM_MOVE() AFX_ON_WM(WM_MOVE, OnMove(static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l))))
#define ON_WM_TIMER() AFX_ON_WM(WM_TIMER, OnTimer(static_cast<UINT_PTR>(w)))
#define ON_WM_SHOWWINDOW() AFX_ON_WM(WM_SHOWWINDOW, OnShowWindow(static_cast<BOOL>(w), static_cast<UINT>(l)))
// wParam is the window that loses the focus here, and the one that gains it for WM_KILLFOCUS; it
// can be null.
#define ON_WM_SETFOCUS() AFX_ON_WM(WM_SETFOCUS, OnSetFocus(CWnd::FromHandle(reinterpret_cast<HWND>(w))))
#define ON_WM_KILLFOCUS() AFX_ON_WM(WM_KILLFOCUS, OnKillFocus(CWnd::FromHandle(reinterpret_cast<HWND>(w))))
#define ON_WM_KEYDOWN() AFX_ON_WM(WM_KEYDOWN, OnKeyDown(static_cast<UINT>(w), LOWORD(l), HIWORD(l)))
// Uses the lambda's l, so it only makes sense inside AFX_ON_WM. The casts to short keep points
// left of or above the window negative.
#define AFX_MOUSE_POINT CPoint(static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l)))
#define ON_WM_MOUSEMOVE() AFX_ON_WM(WM_MOUSEMOVE, OnMouseMove(static_cast<UINT>(w), AFX_MOUSE_POINT))
#define ON_WM_LBUTTONDOWN() AFX_ON_WM(WM_LBUTTONDOWN, OnLButtonDown(static_cast<UINT>(w), AFX_MOUSE_POINT))
#define ON_WM_LBUTTONUP() AFX_ON_WM(WM_LBUTTONUP, OnLButtonUp(static_cast<UINT>(w), AFX_MOUSE_POINT))
#define ON_WM_LBUTTONDBLCLK() AFX_ON_WM(WM_LBUTTONDBLCLK, OnLButtonDblClk(static_cast<UINT>(w), AFX_MOUSE_POINT))
#define ON_WM_RBUTTONDOWN() AFX_ON_WM(WM_RBUTTONDOWN, OnRButtonDown(static_cast<UINT>(w), AFX_MOUSE_POINT))

class CCmdTarget : public CObject {
  DECLARE_DYNAMIC(CCmdTarget)
 public:
  CCmdTarget() = default;
  // Deleting the copy also takes implicit copying away from derived classes, so a target is passed
  // by pointer or reference.
  CCmdTarget(const CCmdTarget&) = delete;
  CCmdTarget& operator=(const CCmdTarget&) = delete;

 protected:
  // The static form names the map of one fixed class, for linking; the virtual one below finds the
  // map of the actual object.
  static const AFX_MSGMAP* GetThisMessageMap();
  virtual const AFX_MSGMAP* GetMessageMap() const;
  // Runs the first entry of the maps that fits; FALSE when none does.
  BOOL DispatchFromMap(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
};
