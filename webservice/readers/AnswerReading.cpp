// The structure answers' checks shared by the readers.

#include "webservice/readers/AnswerReading.h"

namespace ModSOAP::Reading {

pugi::xml_node StructAnswer(SoapCall& call) {
    if (!call.checkAnswer()) return {};
    const SoapNode result = call.result();
    if (result.nil()) return {};
    // A missing value reads as a structure without members.
    return result.isNull() ? pugi::xml_node() : result.xml();
}

pugi::xml_node FilledStructAnswer(SoapCall& call) {
    const pugi::xml_node node = StructAnswer(call);
    return node && !FieldReader(node).isEmpty() ? node : pugi::xml_node();
}

}  // namespace ModSOAP::Reading
