// Module state shared by the windows (filled in with the platform layer).
