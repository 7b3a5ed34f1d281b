/*
 * Writes a line-based log through one QFile; opening closes the previous log first, and a failed
 * write ends the logging.
 */
#include "core/CommLog.h"

#include "core/FileIo.h"

namespace {
ErrInfo FileError(const QFile& f) {
    const std::int32_t number = f.error() == QFileDevice::ResourceError ? ErrNo::DiskFull : ErrNo::PathFileAccess;
    return {number, f.errorString()};
}
}  // namespace

bool CommLog::Open(const QString& path, ErrInfo& err) {
    Close();
    m_path = path;
    return FileIo::OpenForWriting(m_file, path, false, err) && WriteLine("[Debug]", err);
}

void CommLog::Close() {
    if (m_file.isOpen()) m_file.close();
}

bool CommLog::WriteLine(const QByteArray& line, ErrInfo& err) {
    if (!m_file.isOpen()) return false;
    if (m_file.write(line + "\r\n") != line.size() + 2 || !m_file.flush()) {
        // The error is read before close(), which can reset it; a short write counts as a failure
        // too.
        err = FileError(m_file);
        m_file.close();
        return false;
    }
    return true;
}
