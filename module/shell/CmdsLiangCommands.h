// The command handlers: one member per command of the module, each collecting the user's input
// through the interaction singleton and handing the work to the beam logic or the generation code.
// The object holds no state; it exists from the first command to the unload.
#pragma once

class CCmdsLiangCommands {
 public:
  static CCmdsLiangCommands* Instance();
  static void Release();
  // Whether the singleton exists (it is made on first use).
  static bool Exists();
  virtual ~CCmdsLiangCommands() = default;

  // 0 when the component is a ring beam laid along walls (with the message when asked) or its
  // vector id cannot be read; else the nonzero result of reading it.
  int CheckNotWallQuanLiang(int comId, bool showMessage);
  int CheckNotWallQuanLiang(bool showMessage);
  void OnCommandDone();

  void OnTest();
  void OnDrawLiangContinue();
  void OnDrawLiangMouth();
  void OnDrawLiangRect();
  void OnDrawLiangCircle();
  void OnDrawLiangAxis();
  void OnDrawLiangAxisLine();
  void OnDrawLiangLine();
  void OnChangeDircLiang();
  void OnMoveLiang();
  void OnCopyMoveLiang();
  void OnChangeJMLiang();
  void OnChangeSBGLiang();
  void OnBreakLiang();
  void OnBreakAreaLiang();
  void OnJoinLiang();
  void OnSetXLiang();
  void OnSetGLiang();
  void OnSetZLiang();
  void OnDelZDian();
  void OnResetZDian();
  void OnDrawQuanLiang();
  void OnDrawQLiangContinue();
  void OnDrawQuanLiangMouth();
  void OnDrawQuanLiangRect();
  void OnDrawQuanLiangCircle();
  void OnDrawGuoLiang();
  void OnAutoDrawGuoLiang();
  void OnAutoDrawQuanLiang();
  void OnSetGLGZ();
  void OnSetXTLiang();
  void OnLiangJiaYeSide();
  void OnLiangJiaYeSideAuto();
  void OnLiangHeXinQuSet();

 private:
  CCmdsLiangCommands() = default;
};
