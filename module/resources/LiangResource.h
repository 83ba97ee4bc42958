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

// The section dialog: a section of their own for picked beams, or their component's again.
constexpr int IDD_DLG_BJM = 204;
constexpr int IDC_BTN_APPLY = 208;
constexpr int IDC_EDIT_HEIGHT = 209;
constexpr int IDC_EDIT_WIDTH = 210;
constexpr int IDC_BTN_SELLIANG = 211;
constexpr int IDC_STATIC_BJMCOUNT = 244;
constexpr int IDC_CHECK_FOLLOWPROP = 264;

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
// The automatic-haunch dialog: range, haunch components and the pick of columns.
constexpr int IDD_DLG_AUTOJY = 220;
constexpr int IDC_BTN_JY_ADD = 216;
constexpr int IDC_BTN_JY_DELETE = 217;
constexpr int IDC_BTN_JY_PICK = 220;
constexpr int IDC_COMBO_JY_RANGE = 253;
constexpr int IDC_BTN_JY_MODIFY = 257;
constexpr int IDC_LIST_JY_COMPONENTS = 258;
constexpr int IDC_BTN_JY_PROPERTY = 259;
// The rule dialogs of automatic generation: the lintel and ring-beam main dialogs (210, 214)
// with their range, rule list and buttons, and the rule dialogs (212, 217).
constexpr int IDD_DLG_AUTOGL_MAIN = 210;
constexpr int IDD_DLG_AUTOGL_CONDITION = 212;
constexpr int IDD_DLG_AUTOQL_MAIN = 214;
constexpr int IDD_DLG_AUTOQL_CONDITION = 217;
// Shared by the four: add, delete, modify, pick the range, the range, the rule list.
constexpr int IDC_BTN_ADD = 216;
constexpr int IDC_BTN_DELETE = 217;
constexpr int IDC_BTN_MODIFY = 218;
constexpr int IDC_COMBO_RANGE = 219;
constexpr int IDC_BTN_PICKRANGE = 220;
constexpr int IDC_LIST_CONDITIONS = 221;
constexpr int IDC_CHECK_OVEROPENINGS = 260;
// The rule dialogs: the zone bounds and operators, the zone list, the property window.
constexpr int IDC_EDIT_ZONEMIN = 229;
constexpr int IDC_COMBO_ZONEMINOP = 230;
constexpr int IDC_EDIT_ZONEMAX = 231;
constexpr int IDC_COMBO_ZONEMAXOP = 232;
constexpr int IDC_LIST_ZONES = 234;
constexpr int IDC_BTN_PROPERTIES = 228;
// The lintel rule: opening kinds and the lintel component.
constexpr int IDC_CHECK_DOOR = 222;
constexpr int IDC_CHECK_WALLHOLE = 223;
constexpr int IDC_CHECK_BAYWINDOW = 224;
constexpr int IDC_CHECK_WINDOW = 225;
constexpr int IDC_CHECK_NICHE = 226;
constexpr int IDC_COMBO_GLCOMPONENT = 227;
// The ring-beam rule: wall kinds, the ring-beam component and its elevation.
constexpr int IDC_CHECK_CURTAINWALL = 233;
constexpr int IDC_COMBO_QLELEVATION = 237;
constexpr int IDC_CHECK_PARTITIONWALL = 238;
constexpr int IDC_CHECK_BRICKINNER = 239;
constexpr int IDC_CHECK_BRICKOUTER = 240;
constexpr int IDC_COMBO_QLCOMPONENT = 243;

// The lintel result window: the lintel count, the list of openings without lintel, previous,
// next, close and the position text.
constexpr int IDD_DLG_SHOWAUTOGL = 219;
constexpr int IDC_EDIT_GLCOUNT = 245;
constexpr int IDC_LIST_GLRESULT = 247;
constexpr int IDC_BTN_GLPREV = 248;
constexpr int IDC_BTN_GLNEXT = 249;
constexpr int IDC_BTN_GLCLOSE = 250;
constexpr int IDC_STATIC_GLPOS = 251;

// The layout choice dialog: by hand or automatically.
constexpr int IDD_DLG_AUTO = 209;
constexpr int IDC_RADIO_MANUAL = 214;
constexpr int IDC_RADIO_AUTOMATIC = 215;

// The floor choice dialog: the floor tree and its select all / none buttons.
constexpr int IDD_DLG_FLOORSELECT = 233;
constexpr int IDC_TREE_FLOORS = 351;
constexpr int IDC_BTN_SELECTALL = 388;
constexpr int IDC_BTN_SELECTNONE = 389;

// The rule-based ring-beam dialog: the ring-beam grid with its buttons and popup menu, the
// height rules, the range and the floors, and its picture.
constexpr int IDD_DLG_AUTOQL = 226;
constexpr int IDR_MENU_GRIDEDIT = 227;
constexpr int IDB_AUTOQL_SKETCH = 234;
constexpr int IDC_GRID_AUTOQL = 285;
constexpr int IDC_BTN_NEWROW = 291;
constexpr int IDC_BTN_DELETEROW = 292;
constexpr int ID_GRID_ADDROW = 32771;
constexpr int ID_GRID_DELETEROW = 32772;
constexpr int IDC_RADIO_QZHEIGHT = 266;    // a ring beam at a height of walls higher than box 280
constexpr int IDC_RADIO_QZSPACING = 270;   // ring beams every box 272 up walls higher than box 271
constexpr int IDC_CHECK_TWICELENGTH = 268;
constexpr int IDC_CHECK_OUTERBOTTOM = 273;
constexpr int IDC_CHECK_WALLTOP = 276;
constexpr int IDC_CHECK_GABLESLOPE = 275;
constexpr int IDC_EDIT_QZLOW1 = 280;
constexpr int IDC_COMBO_QH = 278;
constexpr int IDC_EDIT_QZLOW2 = 271;
constexpr int IDC_EDIT_QHSPACING = 272;
constexpr int IDC_EDIT_OUTERBOTTOM = 274;
constexpr int IDC_EDIT_WALLTOPLOW = 277;
constexpr int IDC_BTN_PICKRANGE_QL = 230;
constexpr int IDC_BTN_SELECTFLOORS = 262;
