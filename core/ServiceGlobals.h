#pragma once
// Program-wide state of the web-service client and the web import.

#include "core/ServiceRecords.h"

#include <QByteArray>
#include <QString>

// The model of the loaded service description, its text and its cache file.
inline WsdlDoc WDoc;
inline QString WsdlText;
inline QString WsdlFile;

// The operation of the current (or last) request.
inline WsdlCommand CurrCmnd;

// The application key sent in every authentication block. Never logged or shown.
inline QString RRAppKey;

// The bytes of the last successful plain download, as the server sent them
// (what the description cache stores).
inline QByteArray LastDownload;

// The HTTP exchange: one at a time, each under a deadline of its own.
inline constexpr int DefaultHttpDeadlineMs = 60000;
inline bool HttpBusy = false;
inline int HttpDeadlineMs = DefaultHttpDeadlineMs;

// Puts the web-service state back to its state before start-up.
void ResetServiceGlobals();
