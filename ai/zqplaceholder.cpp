// Replaced by the opponent library.
