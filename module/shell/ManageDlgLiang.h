// The owner of the floating bars (drawing, elevation, raft) and the generation dialogs: each is
// created once, kept with its settings, and destroyed at unload. At most one bar is visible.
#pragma once

class CDlgAutoGL_Main;
class CDlgAutoJY_Main;
class CDlgAutoQL_Main;
class CDlgDrawLX;
class CDlgBG;
class CDlgMTJC;

class CManageDlgLiang {
 public:
  // The singleton, made on first use with no bar and no dialog.
  static CManageDlgLiang* Instance();
  static void Release();
  // Whether the singleton exists (it is made on first use).
  static bool Exists();
  // Destroys the windows that still exist and frees every object, in member order.
  virtual ~CManageDlgLiang();

  // Each hides all bars, makes its bar the first time (under the module's resource handle; a
  // bar whose window went away is given a new one and keeps its texts), shows it and returns it.
  // A bar whose window cannot be made is not kept: the answer is null, the slot stays empty and
  // the next call tries again, so no reader ever works on a bar without controls.
  CDlgDrawLX* ShowDrawLXDlg();
  CDlgBG* ShowBGDlg();
  CDlgMTJC* ShowMTJCDlg();
  // Hides each bar that exists; the generation dialogs are not touched.
  void HideAll();

  // Null until the bar was first shown.
  CDlgDrawLX* GetDrawLXDlg() const { return m_pDlgDrawLX; }
  CDlgBG* GetBGDlg() const { return m_pDlgBG; }
  CDlgMTJC* GetMTJCDlg() const { return m_pDlgMTJC; }

  // The generation dialogs: each is made the first time (under the module's resource handle,
  // with no parent and no window yet) and kept with its rules until unload.
  CDlgAutoGL_Main* GetAutoGLDlg();
  CDlgAutoQL_Main* GetAutoQLDlg();
  CDlgAutoJY_Main* GetAutoJYDlg();

 private:
  CManageDlgLiang() = default;
  CManageDlgLiang(const CManageDlgLiang&) = delete;
  CManageDlgLiang& operator=(const CManageDlgLiang&) = delete;

  template <class TBar>
  TBar* ShowBar(TBar*& slot);

  CDlgDrawLX* m_pDlgDrawLX = nullptr;
  CDlgBG* m_pDlgBG = nullptr;
  CDlgMTJC* m_pDlgMTJC = nullptr;
  // The automatic-lintel, automatic-ring-beam and automatic-haunch dialogs, made by their
  // commands on first use and kept with their conditions until unload.
  CDlgAutoGL_Main* m_pDlgAutoGL = nullptr;
  CDlgAutoQL_Main* m_pDlgAutoQL = nullptr;
  CDlgAutoJY_Main* m_pDlgAutoJY = nullptr;
};
