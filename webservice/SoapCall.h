#pragma once
// One request to the service, as every reader makes it: look the operation
// up, build the envelope with its parameters and the authentication block,
// send it, check the answer and read its fields.
//
//     SoapCall call(EgetTag);
//     if (!call.ready()) return false;            // not offered: silent
//     RRTagsCnt = 0;
//     if (!call.run({{"id", id}})) return false;  // reported
//     if (!call.checkAnswer() || call.result().nil()) return false;
//     const SoapNodes items = call.result().Nodes();
//     ...
//
// The envelope and transport live as long as the call (Set_Objects to
// Clear_Objects).

#include "webservice/Commands.h"
#include "webservice/SoapToolkit.h"

#include <QList>
#include <QString>

#include <cstdint>

namespace ModSOAP {

struct SoapParam {
    QString name;
    SoapValue value;
};

enum class Auth { Block, None };

class SoapCall {
public:
    // Looks the operation up (CurrCmnd) and sets the method. Nothing is
    // looked up while another request runs.
    explicit SoapCall(std::int32_t command);
    SoapCall(const SoapCall&) = delete;
    SoapCall& operator=(const SoapCall&) = delete;

    // The operation is complete in the description and may be sent.
    bool ready() const { return m_ready; }
    std::int32_t command() const { return m_command; }

    // The request sequence: the parameters in order, then the
    // authentication block unless auth is None, then Set_Http. False when
    // the call is not ready (silent) or the exchange failed (reported).
    bool run(const QList<SoapParam>& params, Auth auth = Auth::Block);

    // The answer check: the first body element must be the operation's
    // output message; otherwise Report_Return and false.
    bool checkAnswer();
    // The first body element's name (RtnS).
    QString answerName() const;
    // The returned value: the response's first child.
    SoapNode result() const;

    SoapEnvelope Env;
    SoapTransport Transport;

private:
    std::int32_t m_command;
    bool m_ready = false;
    bool m_sent = false;
};

// Adds the authentication block as the parameter "authInfo".
void Add_AuhInfo(SoapEnvelope& env);
// Sends the envelope and parses the answer; reports every failure.
bool Set_Http(SoapEnvelope& env, SoapTransport& transport);
void Report_Return(const QString& rtnS);
void Report_SoapError(std::int32_t statement, const ErrInfo& err);

// The authentication block's "version": "latest" for 999, else the number.
QString AuthVersion();

// Lenient field reading: the value of item's member `name` converted to the
// field's type; a missing member or a value that does not convert leaves
// the field as it was and gives false.
bool ReadField(const SoapNode& item, const QString& name, std::int32_t& field);
bool ReadField(const SoapNode& item, const QString& name, std::int16_t& field);
bool ReadField(const SoapNode& item, const QString& name, double& field);
bool ReadField(const SoapNode& item, const QString& name, bool& field);
bool ReadField(const SoapNode& item, const QString& name, QString& field);

// The items of a list node, at most as many as a 16-bit count holds.
QList<SoapNode> ListItems(const SoapNode& list);

}  // namespace ModSOAP
