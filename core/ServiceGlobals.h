#pragma once
// Program-wide state of the web-service client and the web import.

// Puts the web-service state back to its state before start-up.
void ResetServiceGlobals();
