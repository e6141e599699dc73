#pragma once
// A real FTP server on 127.0.0.1 for one test suite: pyftpdlib run by /usr/bin/python3 on a free
// port, serving a temporary root folder under one account. It stops when the object goes.
//
//     LocalFtpServer server;                  // or LocalFtpServer server(32 * 1024) to throttle
//     ftp::FtpClient client;
//     client.settings = server.settings();    // 127.0.0.1, its port, passive, its account
//     server.writeFile("Updates/CA/x.ini", "...");

#include <QByteArray>
#include <QString>
#include <filesystem>
#include <memory>

#include "platform/ftp/ftpclient.h"

class QProcess;

class LocalFtpServer {
public:
    // `throttle`: bytes a second on data connections, 0 for full speed.
    explicit LocalFtpServer(int throttle = 0);
    ~LocalFtpServer();
    LocalFtpServer(const LocalFtpServer&) = delete;
    LocalFtpServer& operator=(const LocalFtpServer&) = delete;

    bool running() const { return port_ > 0; }
    int port() const { return port_; }
    const std::filesystem::path& root() const { return root_; }
    QString user() const { return QStringLiteral("tester"); }
    QString password() const { return QStringLiteral("s3cret-Pw"); }
    ftp::ConnectionSettings settings() const;

    // Files under the server's root ("Updates/CA/x.zip"; folders are made as needed).
    std::filesystem::path writeFile(const QString& name, const QByteArray& contents) const;
    QByteArray readFile(const QString& name) const;
    bool exists(const QString& name) const;

    // Writes [FTPConfig] of the settings file `settingsFile` so that the program's account (both
    // passwords) reaches this server on 127.0.0.1, or `port` there when given.
    void writeProgramSettings(const std::filesystem::path& settingsFile, int port = 0) const;

    // A port on 127.0.0.1 where nothing listens.
    static int closedPort();

private:
    std::filesystem::path root_;
    std::unique_ptr<QProcess> process_;
    int port_ = 0;
};
