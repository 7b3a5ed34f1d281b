#pragma once
// The import window's XML files: the last request or answer (LastXml)
// saved to a file and such a file loaded back into RawXml and LastXml.
// A saved file has CR LF line ends and a final CR LF, in the encoding its
// declaration names where that encoding holds the text, else in UTF-8 with
// the declaration saying so; a loaded file's lines are joined without
// their line breaks. Failures are reported at "RRImpLoad" and "RRImpSave";
// a cancelled dialog does nothing.

#include <QByteArray>
#include <QString>

class FileDialogs;

namespace XmlFiles {

// The text a file of these bytes loads as: UTF-8 when the bytes are valid
// UTF-8, else decoded by their byte-order mark or declaration; line breaks
// (CR LF, LF, CR) dropped.
QString LoadedText(const QByteArray& bytes);

// The bytes a saved file of `text` holds.
QByteArray SavedBytes(const QString& text);

// "&Load XML File" and "&Save XML File".
void Load(FileDialogs& files);
void Save(FileDialogs& files);

}  // namespace XmlFiles
