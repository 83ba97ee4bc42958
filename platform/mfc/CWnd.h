// The window object: a thin C++ face of a window of the headless table (mfc/WindowTable.h).
// Calls on an object without a window do nothing and answer 0, FALSE or an empty text, so that
// a bar whose creation failed can still be shown and hidden. Sent messages run at once through
// the object's message map, then the window kind's default behaviour.
#pragma once
#include <string>
#include <vector>

#include "mfc/CCmdTarget.h"
#include "mfc/CRect.h"
#include "mfc/CString.h"
#include "mfc/WinUser.h"

class CDataExchange;

class CWnd : public CCmdTarget {
  DECLARE_DYNAMIC(CWnd)
 public:
  CWnd() = default;
  // An object still attached to a window destroys it, as the toolkit does; a control attached
  // with DDX_Control or SubclassWindow is only detached from its window.
  ~CWnd() override;

  HWND m_hWnd = nullptr;

  HWND GetSafeHwnd() const { return m_hWnd; }
  operator HWND() const { return GetSafeHwnd(); }
  // The object attached to the window, or a lasting wrapper made for it; null for no window.
  static CWnd* FromHandle(HWND hwnd);
  // The attached object only.
  static CWnd* FromHandlePermanent(HWND hwnd);
  BOOL Attach(HWND hwnd);
  HWND Detach();
  BOOL SubclassWindow(HWND hwnd);
  BOOL SubclassDlgItem(UINT id, CWnd* parent);
  HWND UnsubclassWindow();

  // A generic window of a registered window class; FALSE when the class is not registered.
  virtual BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                      void* context = nullptr);
  virtual BOOL CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect,
                        CWnd* parent, UINT id, LPVOID param = nullptr);
  virtual BOOL DestroyWindow();

  // SW_HIDE hides, every other command shows. Answers whether the window was visible before.
  BOOL ShowWindow(int cmd);
  BOOL IsWindowVisible() const;
  BOOL IsWindowEnabled() const;
  // Answers whether the window was disabled before.
  BOOL EnableWindow(BOOL enable = TRUE);
  DWORD GetStyle() const;

  CWnd* GetDlgItem(int id) const;
  int GetDlgCtrlID() const;
  CWnd* GetParent() const;
  void SetWindowText(LPCTSTR text);
  void GetWindowText(CString& text) const;
  int GetWindowText(LPTSTR buffer, int maxCount) const;
  int GetWindowTextLength() const;
  void SetDlgItemText(int id, LPCTSTR text);
  int GetDlgItemText(int id, CString& text) const;
  void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);
  UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
  void CheckDlgButton(int id, UINT check);
  UINT IsDlgButtonChecked(int id) const;
  // Checks the radio button `check` of the ids [first, last] and clears the others.
  void CheckRadioButton(int first, int last, int check);
  // The checked one of [first, last], or 0.
  int GetCheckedRadioButton(int first, int last) const;

  CWnd* SetFocus();
  static CWnd* GetFocus();
  CWnd* SetActiveWindow();

  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

  void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
  void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
  // (0, 0, width, height).
  void GetClientRect(LPRECT rect) const;
  // In screen units: the window's rectangle moved by the origins of its parents.
  void GetWindowRect(LPRECT rect) const;
  void ScreenToClient(LPPOINT point) const;
  void ScreenToClient(LPRECT rect) const;
  void ClientToScreen(LPPOINT point) const;
  void ClientToScreen(LPRECT rect) const;
  void CenterWindow(CWnd* alternateOwner = nullptr);
  // Nothing is painted headless.
  void Invalidate(BOOL erase = TRUE) { (void)erase; }
  void UpdateWindow() {}
  void RedrawWindow() {}

  int MessageBox(LPCTSTR text, LPCTSTR caption = nullptr, UINT type = MB_OK);

  // TRUE moves control values into members, FALSE members into controls. FALSE when a value was
  // refused (the refusal is shown as a message box).
  BOOL UpdateData(BOOL saveAndValidate = TRUE);
  virtual void DoDataExchange(CDataExchange* dx);
  virtual BOOL PreTranslateMessage(MSG* msg);
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
  // A scripted user action on a control that keeps its own state (a grid, a tree): the verb
  // (cell, edit, rclick, tick, key), its numbers and, for edit, the typed text. Answers "" when
  // done, else what was wrong; the base control takes none of them.
  virtual std::string OnScriptAction(const std::wstring& verb, const std::vector<int>& numbers, const std::wstring& text);
  // What such a control shows for a `show` line; false leaves it to the window kind.
  virtual bool ScriptShow(std::wstring& out) const;
  // Called after the window is gone; an object that owns itself may delete itself here.
  virtual void PostNcDestroy() {}

 protected:
  // Base handlers the ON_WM_ entries call when a class does not declare its own.
  afx_msg void OnClose();
  afx_msg void OnDestroy() {}
  afx_msg void OnPaint() {}
  afx_msg void OnSize(UINT, int, int) {}
  afx_msg void OnMove(int, int) {}
  afx_msg void OnTimer(UINT_PTR) {}
  afx_msg void OnShowWindow(BOOL, UINT) {}
  afx_msg void OnSetFocus(CWnd*) {}
  afx_msg void OnKillFocus(CWnd*) {}
  afx_msg void OnKeyDown(UINT, UINT, UINT) {}
  afx_msg void OnMouseMove(UINT, CPoint) {}
  afx_msg void OnLButtonDown(UINT, CPoint) {}
  afx_msg void OnLButtonUp(UINT, CPoint) {}
  afx_msg void OnLButtonDblClk(UINT, CPoint) {}
  afx_msg void OnRButtonDown(UINT, CPoint) {}

  friend struct CWndAccess;
  bool subclassed_ = false;  // attached by SubclassWindow rather than created by this object

  DECLARE_MESSAGE_MAP()
};

// The window system's free functions over handles.
BOOL IsWindow(HWND hwnd);
BOOL IsWindowVisible(HWND hwnd);
BOOL IsWindowEnabled(HWND hwnd);
BOOL ShowWindow(HWND hwnd, int cmd);
BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL DestroyWindow(HWND hwnd);
HWND GetDlgItem(HWND dialog, int id);
HWND GetParent(HWND hwnd);
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
BOOL SetWindowText(HWND hwnd, LPCTSTR text);
