// The lintel result window: one modeless window listing the openings that got no lintel,
// made on first use and destroyed at unload.
#pragma once

// Destroys the window when it exists; 1, or 0 when destroying it failed (the window is kept).
int DestroyAutoGuoLiangDlg();
// Whether the window exists.
bool AutoGuoLiangDlgExists();
