#include "core/ServiceGlobals.h"

void ResetServiceGlobals() {
    WDoc = {};
    WsdlText.clear();
    WsdlFile.clear();
    CurrCmnd = {};
    RRAppKey.clear();
    LastDownload.clear();
    HttpBusy = false;
    HttpDeadlineMs = DefaultHttpDeadlineMs;
}
