/*
 * Returns the trimmed application key; an environment variable that is set wins over the
 * compiled-in value.
 */
#include "webservice/Wsdl.h"

#ifndef BANDWRIGHT_APP_KEY
#define BANDWRIGHT_APP_KEY ""
#endif

namespace ModRRSoap {

QString AppKey() {
    if (qEnvironmentVariableIsSet("BANDWRIGHT_APP_KEY")) return qEnvironmentVariable("BANDWRIGHT_APP_KEY").trimmed();
    return QString::fromUtf8(BANDWRIGHT_APP_KEY).trimmed();
}

}  // namespace ModRRSoap
