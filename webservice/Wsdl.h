#pragma once
// The service description: download, cache file in the data folder, and the
// model (WDoc) the requests are built from.

#include <QString>

namespace ModRRSoap {

// A cache file at most this large holds an error text of the service.
constexpr qint64 WsdlMinSize = 48000;

// Empties WDoc, takes the description from its cache file or downloads and
// caches it, and reads it into WDoc. True when a description was taken from
// a cache file or downloaded and stored. While a request runs it does
// nothing and gives false.
bool InitSoap();
void CleanSoap();

// GET of url; user and password go to url's host only, and only when it
// asks. On success RawXml holds the body and the result is true; an HTTP
// error, a time-out or no connection is reported as "RRSoapHtmlGet".
bool RRSoapHtmlGet(const QString& url, const QString& user, const QString& password);

// Reads WsdlText into WDoc.
void RRSoapParse();

// "RR_Soap8.wsdl", "Local999.wsdl" in the data folder for the settings;
// empty for a DBaseIndex other than 0 or 1.
QString WsdlCacheFile();
// The address of the description for the settings.
QString WsdlUrl();

// The application key: BANDWRIGHT_APP_KEY from the environment, else the
// build's value. Never log or show it.
QString AppKey();

}  // namespace ModRRSoap
