/*
 * Runs a local FTP server for tests. The constructor makes a fresh temporary root, starts the
 * Python server script on it with the fixed account, and waits for the script to report its port.
 * The file helpers work directly on the root folder, while settings and writeProgramSettings tell
 * clients how to reach the server. port_ stays 0 whenever startup fails, and running() reports
 * exactly that. The destructor kills the process and deletes the root.
 */
#include "support/local_ftp_server.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include "platform/ini.h"
#include "platform/paths.h"
#include "test_config.h"

namespace {

// Names as the client gives them: "/Updates/x" is the same file as "Updates/x".
std::filesystem::path underRoot(const std::filesystem::path& root, const QString& name) {
    // All leading slashes are stripped, so "//Updates/x" and "Updates/x" name the same file under
    // root.
    QString relative = name;
    while (relative.startsWith(QLatin1Char('/'))) {
        relative.remove(0, 1);
    }
    return paths::join(root, relative);
}

}  // namespace

LocalFtpServer::LocalFtpServer(int throttle) : process_(std::make_unique<QProcess>()) {
    std::string pattern = (paths::toPath(QDir::tempPath()) / "dovrekin-ftp-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place with a unique suffix. On failure, root_ stays empty and
    // the server is not started.
    if (::mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "Cannot create the FTP server's root folder";
        return;
    }
    root_ = pattern;
    QStringList arguments = {QStringLiteral(DOVREKIN_SOURCE_DIR "/tests/support/ftpserver.py"),
                             QStringLiteral("--root"),
                             paths::fromPath(root_),
                             QStringLiteral("--user"),
                             user(),
                             QStringLiteral("--password"),
                             password()};
    // The throttle argument is passed only for a positive value, so 0 or less means full speed.
    if (throttle > 0) {
        arguments << QStringLiteral("--throttle") << QString::number(throttle);
    }
    process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_->start(QStringLiteral("/usr/bin/python3"), arguments);
    QElapsedTimer waited;
    waited.start();
    // Output lines are read until one starts with "PORT ", giving up after 15 seconds or as soon
    // as the process exits. Lines before it are skipped. For example, "PORT 2121" sets port_ to
    // 2121 and ends the constructor.
    while (waited.elapsed() < 15000 && process_->state() != QProcess::NotRunning) {
        if (!process_->canReadLine()) {
            process_->waitForReadyRead(100);
            continue;
        }
        const QByteArray line = process_->readLine().trimmed();
        if (line.startsWith("PORT ")) {
            port_ = line.mid(5).toInt();
            return;
        }
    }
    // Reached on timeout or process exit, with port_ still 0.
    ADD_FAILURE() << "The FTP server (python3 -m pyftpdlib) did not start";
}

LocalFtpServer::~LocalFtpServer() {
    // The process is only killed if it is still running, and the wait is capped at 5 seconds.
    if (process_->state() != QProcess::NotRunning) {
        process_->kill();
        process_->waitForFinished(5000);
    }
    // Errors while deleting the root are collected in ec and ignored.
    std::error_code ec;
    if (!root_.empty()) {
        std::filesystem::remove_all(root_, ec);
    }
}

ftp::ConnectionSettings LocalFtpServer::settings() const {
    ftp::ConnectionSettings s;
    s.ServerName = QStringLiteral("127.0.0.1");
    s.Port = port_;
    s.Passive = true;
    s.Username = user();
    s.Password = password();
    s.Timeout = 10;
    return s;
}

std::filesystem::path LocalFtpServer::writeFile(const QString& name, const QByteArray& contents) const {
    // The bytes go straight into the served folder, with parent folders made first. A failed open
    // or short write is recorded as a test failure, but the path is still returned.
    const std::filesystem::path target = underRoot(root_, name);
    std::filesystem::create_directories(target.parent_path());
    QFile file(paths::fromPath(target));
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size()) {
        ADD_FAILURE() << "Cannot write " << target;
    }
    return target;
}

QByteArray LocalFtpServer::readFile(const QString& name) const {
    QFile file(paths::fromPath(underRoot(root_, name)));
    // A missing or unreadable file reads back as an empty array, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool LocalFtpServer::exists(const QString& name) const { return std::filesystem::exists(underRoot(root_, name)); }

int LocalFtpServer::closedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    // Binding port 0 on loopback lets the system pick a free port, which getsockname then reads
    // back. Closing the socket releases the port without it ever listening. The result is 0 if
    // either call fails.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        port = ntohs(address.sin_port);
    }
    ::close(fd);  // bound but never listening: connections to it are refused
    return port;
}

void LocalFtpServer::writeProgramSettings(const std::filesystem::path& settingsFile, int port) const {
    // Passing port 0 selects the server's own port. Both password keys get the same account
    // password.
    const std::pair<const char*, QString> keys[] = {{"ServerName", QStringLiteral("127.0.0.1")},
                                                    {"Port", QString::number(port != 0 ? port : port_)},
                                                    {"Mode", QStringLiteral("1")},
                                                    {"UserName", user()},
                                                    {"Password", password()},
                                                    {"ListPassword", password()}};
    for (const auto& [key, value] : keys) {
        ini::write(QStringLiteral("FTPConfig"), QLatin1String(key), value, settingsFile);
    }
}
