#pragma once

namespace persistence {

// Start-up step of the player state, after the database is in place: applies queued grants,
// then fills in the first-run stock (300 coins, 5 lives) where it is missing. The order matters:
// a queued coin grant on a fresh install creates the coin row, so the starting coins are skipped.
void ApplyPendingGrantsAndInitialValues();

// On pause: writes the lives backup, then closes the database (the backup must not reopen it).
void SavePlayerStateForPause();
// On quit: closes the database.
void ClosePlayerStateForQuit();

// Drops every player-state singleton, the clock's online time and the upward slots; the next use
// opens the database of the current data folder again. For tests, and for a change of data folder.
void ResetPlayerState();

}  // namespace persistence
