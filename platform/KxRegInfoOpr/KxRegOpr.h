// The value-format checker of the settings dialogs, by data type.
#pragma once

class CKxRegOpr {
 public:
  // Data types: 2 whole numbers of at least 0, 6 positive numbers, 7 numbers of at least 0
  // (decimals allowed for 6 and 7). Blanks around the text are allowed; a sign is allowed only
  // as a leading "+". Nonzero when the text passes; 0 for it and for an unknown data type.
  static int CheckValue_Face(int dataType, const wchar_t* text);
  // The same against a format text: alternatives joined by "|", each either a named type
  // ("$zhengzs$": a whole number above 0) or a sample in "($" ... "$)". In a sample a number
  // stands for a number of its kind (digits, with a decimal part allowed when the sample has
  // one), the letter A for any capital letter (a bar grade), a "+" at its end for more of the
  // same joined by "+", and every other character for itself. The whole text must match one
  // alternative; no blanks are allowed. An empty format accepts every text; a format that
  // follows none of these forms accepts none.
  static int CheckValue_Face(const wchar_t* format, const wchar_t* text);
};
