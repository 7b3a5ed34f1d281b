/*
 * Writes the comm log line by line, pushing each line to the file at once, and closes it at the
 * first failed write.
 */
#include "link/CommLog.h"

namespace {
ErrInfo FileError(const QFile& f) {
    const std::int32_t number = f.error() == QFileDevice::ResourceError ? ErrNo::DiskFull : ErrNo::PathFileAccess;
    return {number, f.errorString()};
}
}  // namespace

bool CommLog::Open(const QString& path, ErrInfo& err) {
    Close();
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        err = FileError(m_file);
        return false;
    }
    return WriteLine("[Debug]", err);
}

void CommLog::Close() {
    if (m_file.isOpen()) m_file.close();
}

bool CommLog::WriteLine(const QByteArray& line, ErrInfo& err) {
    // With no open log, err stays as the caller left it.
    if (!m_file.isOpen()) return false;
    if (m_file.write(line + "\r\n") != line.size() + 2 || !m_file.flush()) {
        // Taken before close(), which can clear the file's error.
        err = FileError(m_file);
        m_file.close();
        return false;
    }
    return true;
}
