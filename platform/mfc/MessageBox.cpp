// Scripted message boxes.
#include "mfc/MessageBox.h"

#include <string>
#include <vector>

#include "script/InputQueue.h"
#include "script/Text.h"
#include "script/Transcript.h"

namespace mfc {
namespace {

// Answers message boxes from the scripted input queue instead of a screen. The type bits choose a
// list of buttons, the next input is matched against their words, and the text, labels and answer
// go to the transcript. Both public entry points end in messageBox, which takes no input when
// there is just one button.
struct Button {
  int answer;
  const wchar_t* label;
  const wchar_t* word;
};

constexpr Button kOk{IDOK, L"OK", L"ok"}, kCancel{IDCANCEL, L"Cancel", L"cancel"}, kYes{IDYES, L"Yes", L"yes"},
    kNo{IDNO, L"No", L"no"}, kAbort{IDABORT, L"Abort", L"abort"}, kRetry{IDRETRY, L"Retry", L"retry"},
    kIgnore{IDIGNORE, L"Ignore", L"ignore"};

std::vector<Button> buttonsOf(UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {kOk, kCancel};
    case MB_ABORTRETRYIGNORE: return {kAbort, kRetry, kIgnore};
    case MB_YESNOCANCEL: return {kYes, kNo, kCancel};
    case MB_YESNO: return {kYes, kNo};
    case MB_RETRYCANCEL: return {kRetry, kCancel};
    // MB_OK lands here, and so does a button value without a case, so the list is never empty and
    // front() is valid on it.
    default: return {kOk};
  }
}

// The result refers into the given vector, which must outlive it.
const Button& cancelLike(const std::vector<Button>& b) {
  for (const auto& x : b)
    if (x.answer == IDCANCEL) return x;
  for (const auto& x : b)
    if (x.answer == IDNO) return x;
  return b.front();
}

std::wstring lower(std::wstring s) {
  for (auto& c : s)
    if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
  return s;
}

}  // namespace

int messageBox(std::wstring_view text, std::wstring_view caption, UINT type) {
  const std::vector<Button> buttons = buttonsOf(type);
  std::wstring labels;
  for (const auto& b : buttons) labels += (labels.empty() ? L"" : L"/") + std::wstring(b.label);
  const Button* chosen = &buttons.front();
  if (buttons.size() > 1) {
    auto& q = script::InputQueue::instance();
    // Read before take(), which may use up the last input; it tells a wrong answer from a missing
    // one below.
    const bool wasEmpty = q.empty();
    const script::Input in = q.take();
    // Null now means that no button fits the input.
    chosen = nullptr;
    // Esc fits only a real Cancel button. On a Yes/No box chosen stays null, so the box answers No
    // and the run is failed.
    if (in.kind == script::InputKind::Cancel) {
      for (const auto& b : buttons)
        if (b.answer == IDCANCEL) chosen = &b;
    } else if (in.kind == script::InputKind::Word) {
      const std::wstring w = lower(in.text);
      for (const auto& b : buttons)
        if (w == b.word) chosen = &b;
    }
    if (!chosen) {
      chosen = &cancelLike(buttons);
      // Running out of input is already recorded by the queue.
      if (!wasEmpty)
        q.fail(in.where() + ": the message box \"" + script::toUtf8(text) + "\" asks " + script::toUtf8(labels) +
               ", found \"" + script::toUtf8(in.text) + "\"");
    }
  }
  // With caption "Editor", text "Save?" and the answer Yes to a Yes/No box, the entry reads
  // "Editor: Save? [Yes/No] -> Yes".
  std::wstring entry;
  if (!caption.empty()) entry += std::wstring(caption) + L": ";
  entry += std::wstring(text) + L" [" + labels + L"] -> " + chosen->label;
  script::Transcript::instance().record("message", entry);
  return chosen->answer;
}

}  // namespace mfc

// A null text becomes an empty one, since a wstring_view can't be built from null.
int AfxMessageBox(LPCTSTR text, UINT type, UINT) { return mfc::messageBox(text ? text : L"", L"", type); }

int MessageBox(HWND, LPCTSTR text, LPCTSTR caption, UINT type) {
  return mfc::messageBox(text ? text : L"", caption ? caption : L"", type);
}
