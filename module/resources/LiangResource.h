// Identifiers of the module's resources: dialog templates, their controls and the bitmaps.
// Control ids are only unique within their template, as the window system needs.
#pragma once

// The drawing bar: left width and top elevation of beams drawn continuously.
constexpr int IDD_DLG_DRAWLX = 200;
constexpr int IDC_STATIC_DINGBG = 205;
constexpr int IDC_COMBO_LEFTDIST = 206;
constexpr int IDC_COMBO_DINGBG = 207;

// The elevation bar: elevation of beams drawn from outlines, axes and lines.
constexpr int IDD_DLG_BG = 201;
constexpr int IDC_COMBO_BG = 207;

// The raft bar: foundation beams follow the raft bottom or top.
constexpr int IDD_DLG_MTJC = 208;
constexpr int IDB_LIANG_FOLLOW_BOTTOM = 206;
constexpr int IDB_LIANG_FOLLOW_TOP = 207;
constexpr int IDC_RADIO_FOLLOW_BOTTOM = 212;
constexpr int IDC_RADIO_FOLLOW_TOP = 213;

// The automatic-haunch dialog: range, haunch components and the pick of columns.
constexpr int IDD_DLG_AUTOJY = 220;
constexpr int IDC_BTN_JY_ADD = 216;
constexpr int IDC_BTN_JY_DELETE = 217;
constexpr int IDC_BTN_JY_PICK = 220;
constexpr int IDC_COMBO_JY_RANGE = 253;
constexpr int IDC_BTN_JY_MODIFY = 257;
constexpr int IDC_LIST_JY_COMPONENTS = 258;
constexpr int IDC_BTN_JY_PROPERTY = 259;
