// The sinks of the trace lines: the error log file (capture) and the circular log.
#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <cstdlib>

#include "errortrap/modZizeVedi_log.h"
#include "errortrap/modZizeVedi_state.h"
#include "platform/paths.h"

namespace modZizeVedi {
namespace {

// The circular log's records start after a header of this many bytes.
constexpr std::int64_t HeaderSize = 512;

class PosixFile {
public:
    explicit PosixFile(const std::filesystem::path& path)
        : fd_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {}
    ~PosixFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    PosixFile(const PosixFile&) = delete;
    PosixFile& operator=(const PosixFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    bool writeAt(std::int64_t offset, const QByteArray& bytes) {
        return ::pwrite(fd_, bytes.constData(), static_cast<std::size_t>(bytes.size()), static_cast<off_t>(offset)) ==
               static_cast<ssize_t>(bytes.size());
    }

private:
    int fd_;
};

// The slot after the last one written; the log wraps after fsCircMaxRecords slots.
int nextCircularSlot(State& st) {
    if (++st.fsCircRecord > st.settings.fsCircMaxRecords) {
        st.fsCircRecord = 1;
    }
    return st.fsCircRecord;
}

void writeCircularRecord(const QString& line) {
    State& st = state();
    PosixFile file(st.settings.fsCircFile);
    if (!file.isOpen()) {
        st.settings.fsCircularLog = false;  // stays off for the rest of the run
        return;
    }
    const int slot = nextCircularSlot(st);
    const int size = st.settings.fsCircRecordSize;
    if (size <= 0) {
        return;
    }
    QByteArray record = line.toUtf8();
    record.append(QByteArray(1024, '\0'));
    record.resize(size, '\0');
    file.writeAt(HeaderSize + static_cast<std::int64_t>(slot - 1) * size, record);
}

}  // namespace

bool startCircularLog() {
    State& st = state();
    PosixFile file(st.settings.fsCircFile);
    if (!file.isOpen()) {
        return false;
    }
    const QByteArray sizeText = QByteArray::number(std::abs(st.settings.fsCircRecordSize));
    file.writeAt(4, sizeText);
    file.writeAt(4 + sizeText.size(), QByteArrayLiteral("HM100"));
    st.fsCircRecord = 0;
    return true;
}

bool appendToFile(const std::filesystem::path& path, const QString& text) {
    if (path.empty()) {
        return false;
    }
    QFile file(paths::fromPath(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        return false;
    }
    const QByteArray bytes = text.toUtf8();
    return file.write(bytes) == bytes.size() && file.flush();
}

}  // namespace modZizeVedi

using namespace modZizeVedi;

void gAppendLogLine(const QString& text) {
    try {
        if (state().settings.fsWriteToDisk) {
            appendToFile(state().settings.fsLogFile, text + QStringLiteral("\r\n"));
        }
    } catch (...) {
        // A log that cannot be written is skipped.
    }
}

void gWriteTraceLine(const QString& line) {
    try {
        const Settings& s = state().settings;
        if (s.fsCaptureToDisk) {
            gAppendLogLine(line);
        }
        if (s.fsCircularLog) {
            writeCircularRecord(line);
        }
    } catch (...) {
        // A sink that fails is skipped.
    }
}
