// The value-format checker of the settings dialogs, by data type.
#pragma once

class CKxRegOpr {
 public:
  // Data types: 2 whole numbers of at least 0, 6 positive numbers, 7 numbers of at least 0
  // (decimals allowed for 6 and 7). Blanks around the text are allowed; a sign is allowed only
  // as a leading "+". Nonzero when the text passes; 0 for it and for an unknown data type.
  static int CheckValue_Face(int dataType, const wchar_t* text);
};
