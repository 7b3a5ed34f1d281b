#pragma once
// Records of the web-service client that hold plain data: the model of the
// service description and the operation being called.

#include <QList>
#include <QString>

#include <cstdint>

struct WsdlMessage {
    QString Name;
};

// One "operation" of the port type. InMsg and OutMsg are the "message"
// attributes as written, namespace prefix included ("tns:getTag").
struct WsdlPortOp {
    QString Name;
    QString InMsg;
    QString OutMsg;
};

// One "operation" of the binding with the soapAction of its soap:operation.
struct WsdlBindOp {
    QString Name;
    QString SoapAction;
};

struct WsdlDoc {
    QString TargetNS;
    QList<WsdlMessage> Msgs;
    std::int16_t MsgCnt = 0;
    QList<WsdlPortOp> PortOps;
    std::int16_t PortOpCnt = 0;
    QList<WsdlBindOp> BindOps;
    std::int16_t BindOpCnt = 0;
};

// The operation being called, as the command look-up found it.
struct WsdlCommand {
    QString Name;
    QString InMsg;
    QString OutMsg;
    WsdlBindOp Binding;
};
