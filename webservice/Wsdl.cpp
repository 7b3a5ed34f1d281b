/*
 * Obtains the service description and turns it into the WDoc model. InitSoap takes the text from
 * the cache file when that has content; otherwise RRSoapHtmlGet downloads it and the bytes are
 * stored for the next start. Either way the text passes through WsdlText, which must be filled
 * before RRSoapParse reads it. The steps share their data through globals such as LastDownload,
 * RawXml and WsdlFile instead of passing it on.
 */
#include "webservice/Wsdl.h"

#include "core/AppInfo.h"
#include "core/ErrorReport.h"
#include "core/FileIo.h"
#include "core/Globals.h"
#include "core/Platform.h"
#include "core/ServiceGlobals.h"
#include "core/Utilities.h"
#include "webservice/HttpExchange.h"
#include "webservice/WebErrors.h"
#include "webservice/XmlText.h"

#include <pugixml.hpp>

#include <QFile>

#include <cstring>

namespace ModRRSoap {

namespace {

// Caps the count at 32767, as a plain cast would turn 40000 into -25536. The list itself keeps all
// its items.
std::int16_t count16(qsizetype n) { return std::int16_t(qMin<qsizetype>(n, INT16_MAX)); }

// found separates a missing attribute from an empty one. A null node has no attributes, so a
// missing child element also ends up as not found.
QString attr(pugi::xml_node node, const char* name, bool& found) {
    const pugi::xml_attribute a = node.attribute(name);
    found = bool(a);
    return QString::fromUtf8(a.value());
}

void reportParse(std::int32_t statement, const QString& what) {
    ModMain::Report_Error(QStringLiteral("RRSoapParse"), statement,
                          {WebErrNo::BadWsdl, QStringLiteral("The service description lacks ") + what + QLatin1Char('.')});
}

void reportInit(std::int32_t statement, const ErrInfo& err) {
    ModMain::Report_Error(QStringLiteral("ModRRSoap -> InitSoap"), statement, err);
}

// Replaces the cache file in one step; readable by the user alone.
bool writeCache(const QString& path, const QByteArray& bytes, ErrInfo& err) {
    // The added line end counts in the file size that InitSoap later compares with WsdlMinSize.
    return FileIo::Replace(path, bytes + '\n', err, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

}  // namespace

void CleanSoap() { WDoc = {}; }

QString WsdlCacheFile() {
    const QString version = QString::number(DBaseVersion);
    switch (DBaseIndex) {
    case 0: return AppInfo::DataFile(QStringLiteral("RR_Soap") + version + QStringLiteral(".wsdl"));
    case 1: return AppInfo::DataFile(QStringLiteral("Local") + version + QStringLiteral(".wsdl"));
    default: return {};
    }
}

QString WsdlUrl() {
    QString url = DBaseUrl + QStringLiteral("?wsdl");
    // Version 999 gives "&v=latest", version 1 adds nothing, and version 8 gives "&v=8".
    if (DBaseVersion == 999)
        url += QStringLiteral("&v=latest");
    else if (DBaseVersion != 1)
        url += QStringLiteral("&v=") + QString::number(DBaseVersion);
    return url;
}

bool InitSoap() {
    // The model serves the request that runs; it is renewed after it.
    if (WebHttp::Busy()) return false;
    // Emptied before any step that can fail, so that a failed start never leaves the model of an
    // earlier service location in place.
    CleanSoap();
    RRAppKey = AppKey();
    // For a DBaseIndex without a cache name, WsdlFile keeps the value it had.
    if (const QString file = WsdlCacheFile(); !file.isEmpty()) WsdlFile = file;
    WsdlText.clear();
    bool result = false;

    const std::int32_t size = WsdlFile.isEmpty() ? 0 : ModMain::File_Size(WsdlFile);
    if (size > 0) {
        const QString path = FileIo::Resolve(WsdlFile);
        QByteArray bytes;
        ErrInfo why;
        // A file that exists but cannot be read ends the start here; it is neither replaced nor
        // followed by a download.
        switch (FileIo::Read(path, WebHttp::MaxAnswerBytes, &bytes, nullptr, &why)) {
        case FileIo::ReadStatus::Ok: break;
        case FileIo::ReadStatus::TooLarge:
            reportInit(6, {WebErrNo::TooLarge, QStringLiteral("The service description %1 is larger than %2 MB and was not read.")
                                                   .arg(path).arg(WebHttp::MaxAnswerBytes / (1024 * 1024))});
            return false;
        default:
            reportInit(6, why.isError() ? why : ErrInfo{ErrNo::FileNotFound, QStringLiteral("Can not read ") + path});
            return false;
        }
        WsdlText = XmlText::Decode(bytes);
        // The limit itself still counts as an error text: 48000 bytes are refused, 48001 are taken
        // as a description.
        if (size > WsdlMinSize) {
            result = true;
        } else {
            // Too small for a description: an error text of the service.
            if (!QFile::remove(path)) {
                reportInit(6, {ErrNo::PermissionDenied, QStringLiteral("Can not delete ") + path});
                WsdlText.clear();
                return false;
            }
            // The file is gone by now, so the next InitSoap downloads afresh. Clearing the text
            // afterwards keeps it from being parsed, and the result stays false.
            Platform::MsgBox(WsdlText, MsgButtons::Ok, MsgIcon::Information);
            WsdlText.clear();
        }
    } else {
        if (!RRSoapHtmlGet(WsdlUrl(), RRUserName, RRPassword)) return false;
        ErrInfo err;
        // Stores the bytes as received, not the decoded text, so that the encoding named in the
        // XML declaration still fits when Decode reads the file again. With an empty WsdlFile
        // nothing is written and err stays unset, which the next line fills in.
        if (WsdlFile.isEmpty() || !writeCache(WsdlFile, LastDownload, err)) {
            if (!err.isError()) err = {ErrNo::PathNotFound, QStringLiteral("No cache file for this service location.")};
            reportInit(7, err);
            return false;
        }
        WsdlText = RawXml;
        result = true;
    }

    // The result tells whether the text was obtained. A description lacking a needed attribute is
    // reported by RRSoapParse and still gives true.
    if (!WsdlText.isEmpty()) RRSoapParse();
    return result;
}

bool RRSoapHtmlGet(const QString& url, const QString& user, const QString& password) {
    WebHttp::Request req;
    req.url = QUrl(url);
    req.proxy = WebHttp::ProxyFromSettings();
    req.deadlineMs = WebHttp::DeadlineMs();
    req.user = user;
    req.password = password;
    const WebHttp::Answer answer = WebHttp::Exchange(req);
    if (!answer.ok()) {
        ModMain::Report_Error(QStringLiteral("RRSoapHtmlGet"), 1, answer.error);
        return false;
    }
    // Set together and only on success: the bytes go to the cache file, the text to the parser.
    // After a failure both keep their earlier content.
    LastDownload = answer.body;
    RawXml = XmlText::Decode(answer.body);
    return true;
}

// Stops at the first missing attribute; what was read up to then stays in WDoc.
void RRSoapParse() {
    pugi::xml_document doc;
    const QByteArray data = WsdlText.toUtf8();
    // The text is already decoded, so UTF-8 is forced here; otherwise a declaration such as
    // ISO-8859-1 could make pugixml decode it a second time.
    if (!doc.load_buffer(data.constData(), size_t(data.size()), pugi::parse_default, pugi::encoding_utf8)) return;

    // Searches at any depth. pugixml does not resolve namespaces, so names here and below are
    // compared as written, prefix included.
    const pugi::xml_node defs = doc.find_node([](pugi::xml_node n) {
        return n.type() == pugi::node_element && std::strcmp(n.name(), "definitions") == 0;
    });
    if (!defs || !defs.first_child()) return;

    WDoc.MsgCnt = 0;
    WDoc.Msgs.clear();
    bool found = false;
    WDoc.TargetNS = attr(defs, "targetNamespace", found);
    if (!found) return reportParse(3, QStringLiteral("the targetNamespace"));

    for (pugi::xml_node child : defs.children()) {
        if (child.type() != pugi::node_element) continue;
        const char* name = child.name();
        if (std::strcmp(name, "message") == 0) {
            WsdlMessage msg;
            msg.Name = attr(child, "name", found);
            if (!found) return reportParse(4, QStringLiteral("the name of a message"));
            WDoc.Msgs.append(msg);
            WDoc.MsgCnt = count16(WDoc.Msgs.size());
        } else if (std::strcmp(name, "portType") == 0) {
            // Each portType starts the list anew, so the last one counts: two with 3 and 5
            // operations leave 5. Bindings follow the same rule.
            WDoc.PortOps.clear();
            WDoc.PortOpCnt = 0;
            for (pugi::xml_node op : child.children("operation")) {
                WsdlPortOp rec;
                rec.Name = attr(op, "name", found);
                if (!found) return reportParse(4, QStringLiteral("the name of an operation"));
                // The message name is kept as written, with any prefix.
                rec.InMsg = attr(op.child("input"), "message", found);
                if (!found) return reportParse(4, QStringLiteral("the input message of ") + rec.Name);
                rec.OutMsg = attr(op.child("output"), "message", found);
                if (!found) return reportParse(4, QStringLiteral("the output message of ") + rec.Name);
                WDoc.PortOps.append(rec);
                WDoc.PortOpCnt = count16(WDoc.PortOps.size());
            }
        } else if (std::strcmp(name, "binding") == 0) {
            WDoc.BindOps.clear();
            WDoc.BindOpCnt = 0;
            for (pugi::xml_node op : child.children("operation")) {
                WsdlBindOp rec;
                rec.Name = attr(op, "name", found);
                if (!found) return reportParse(4, QStringLiteral("the name of a binding operation"));
                // An empty soapAction is accepted; only a missing attribute, or a missing
                // soap:operation element, ends the reading.
                rec.SoapAction = attr(op.child("soap:operation"), "soapAction", found);
                if (!found) return reportParse(4, QStringLiteral("the soapAction of ") + rec.Name);
                WDoc.BindOps.append(rec);
                WDoc.BindOpCnt = count16(WDoc.BindOps.size());
            }
        }
    }
}

}  // namespace ModRRSoap
