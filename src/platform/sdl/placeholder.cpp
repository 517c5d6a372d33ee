// Replaced by the SDL backend.
