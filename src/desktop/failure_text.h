// What went wrong, in words a user reads: for the windows' handlers, where no exception may pass
// into Qt and none may pass unheard either.
#pragma once
#include <QString>

// The message of the exception being handled: its own words, "zabrakło pamięci" for memory,
// "nieznany błąd" for what says nothing. Only inside a catch block.
QString currentFailure();
