// One column of the virtual grid: its caption (the name the grid's owner knows it by, for a
// grid over a data set the field key), the title shown over it, its width, whether it is shown,
// and how a cell is edited (style 0 typed text, style 2 a list of picks that also takes typed
// text).
#pragma once
#include "mfc/CArray.h"
#include "mfc/CString.h"

class CGridColumn {
 public:
  static constexpr int kEditText = 0;
  static constexpr int kEditPickList = 2;

  CGridColumn() = default;
  CGridColumn(const CString& caption, const CString& title, int width) : caption_(caption), title_(title), width_(width) {}

  CString GetCaption() const { return caption_; }
  void SetCaption(const CString& c) { caption_ = c; }
  CString GetTitle() const { return title_.IsEmpty() ? caption_ : title_; }
  void SetTitle(const CString& t) { title_ = t; }
  int GetWidth() const { return width_; }
  void SetWidth(int w) { width_ = w; }
  BOOL GetVisible() const { return visible_; }
  void SetVisible(BOOL v) { visible_ = v; }
  int GetEditStyle() const { return style_; }
  void SetEditStyle(int s) { style_ = s; }
  const CStringArray& GetPickList() const { return picks_; }
  void SetPickList(const CStringArray& list) { picks_.Copy(list); }

 private:
  CString caption_, title_;
  int width_ = 80;
  BOOL visible_ = TRUE;
  int style_ = kEditText;
  CStringArray picks_;
};
