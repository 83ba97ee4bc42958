// The application's configuration: integer values by section and key, read from the
// configuration values of the loaded project file, with the caller's default where a value is
// not set.
#pragma once

class KxConfig {
 public:
  // Section of the beam module's values.
  static constexpr const wchar_t* KN_Liang = L"Liang";
  // Key: the number of pieces into which an ellipse is divided before it becomes beams.
  static constexpr const wchar_t* VN_nDivisionNumForEllipseForLiang = L"nDivisionNumForEllipseForLiang";

  // The integer value, or def when the value is absent or a text. Values beyond the 32-bit
  // range are clamped to it; the caller judges whether the value makes sense.
  static int GetIntValue(const wchar_t* section, const wchar_t* key, int def);
};
