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

// The joint-zone settings dialog: support kinds, grade difference, the zone's widths or slope,
// the range of beams, and the delete mode.
constexpr int IDD_DLG_AUTO_JD_HIGHTQD = 211;
constexpr int IDC_CHECK_JD_TQ = 212;
constexpr int IDC_CHECK_JD_TZ = 213;
constexpr int IDC_COMBO_JD_RANGE = 219;
constexpr int IDC_EDIT_JD_TOPWIDTH = 220;
constexpr int IDC_EDIT_JD_SUBTQD = 227;
constexpr int IDC_EDIT_JD_PROJECTWIDTH = 228;
constexpr int IDC_BTN_JD_PICKRANGE = 230;
constexpr int IDC_BTN_JD_DELETE = 232;
constexpr int IDC_EDIT_JD_ANG = 234;
constexpr int IDC_RADIO_JD_PROJECT = 261;
constexpr int IDC_RADIO_JD_ANGLE = 262;
constexpr int IDB_JD_HIGHTQD = 225;
