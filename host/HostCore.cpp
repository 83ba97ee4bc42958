// The host's runner (filled in with the loader and the script runner).
