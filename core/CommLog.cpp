/*
 * Keeps one log file behind a mutex: the public methods take the lock, and the private Write,
 * which does the work for Open and WriteLine, expects it to be held. The mutex is not recursive,
 * so Write must not lock it again.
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
    const QMutexLocker lock(&m_mutex);
    if (m_file.isOpen()) m_file.close();
    m_path = path;
    return FileIo::OpenForWriting(m_file, path, false, err) && Write("[Debug]", err);
}

void CommLog::Close() {
    const QMutexLocker lock(&m_mutex);
    if (m_file.isOpen()) m_file.close();
}

bool CommLog::IsOpen() const {
    const QMutexLocker lock(&m_mutex);
    return m_file.isOpen();
}

QString CommLog::Path() const {
    const QMutexLocker lock(&m_mutex);
    return m_path;
}

bool CommLog::WriteLine(const QByteArray& line, ErrInfo& err) {
    const QMutexLocker lock(&m_mutex);
    return Write(line, err);
}

bool CommLog::Write(const QByteArray& line, ErrInfo& err) {
    if (!m_file.isOpen()) return false;
    if (m_file.write(line + "\r\n") != line.size() + 2 || !m_file.flush()) {
        // The error is taken before close(), which may reset it. A line stored only in part counts
        // as failed too.
        err = FileError(m_file);
        m_file.close();
        return false;
    }
    return true;
}
