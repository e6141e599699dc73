/*
 * Keeps one running copy per user through a named local socket. A new copy first tries to connect
 * and send an activate line; if nobody answers, it listens itself. Each later connection is acted
 * on once, either by calling the handler set through gSetActivateHandler or by raising a main
 * window. Servers are kept by name in a function-local map, so gStopInstanceListening can close
 * and delete them.
 */
#include "common/global_instance_qt.h"

#include "errortrap/modZizeVedi.h"
#include "platform/sysinfo.h"

#include <QApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMainWindow>
#include <QStandardPaths>
#include <QWidget>
#include <map>

namespace {

// The upper bound for each blocking wait of a handover: connecting, writing and disconnecting.
constexpr int kHandOverWaitMs = 2000;
const QByteArray kActivateMessage = QByteArrayLiteral("activate\n");

std::function<void()>& activateHandler() {
    static std::function<void()> handler;
    return handler;
}

std::map<QString, QLocalServer*>& listeners() {
    static std::map<QString, QLocalServer*> servers;
    return servers;
}

// Prefers the active window, then the first visible QMainWindow, then any visible top-level
// window. Returns nullptr when none is shown.
QWidget* mainWindow() {
    if (QWidget* active = QApplication::activeWindow()) {
        return active;
    }
    QWidget* anyVisible = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible()) {
            continue;
        }
        if (qobject_cast<QMainWindow*>(widget) != nullptr) {
            return widget;
        }
        if (anyVisible == nullptr) {
            anyVisible = widget;
        }
    }
    return anyVisible;
}

void raiseMainWindow() {
    QWidget* window = mainWindow();
    if (window == nullptr) {
        return;
    }
    if (window->isMinimized()) {
        window->showNormal();
    }
    window->raise();
    window->activateWindow();
}

// A later copy's connection: act once on its message, whether it arrives before or with the close.
void serveConnection(QLocalSocket* socket) {
    auto handle = [socket] {
        // The handled property makes the message act once, even when both readyRead and
        // disconnected fire. The trailing newline is trimmed before searching.
        if (socket->property("handled").toBool() || !socket->readAll().contains(kActivateMessage.trimmed())) {
            return;
        }
        socket->setProperty("handled", true);
        if (activateHandler()) {
            activateHandler()();
        } else {
            raiseMainWindow();
        }
    };
    QObject::connect(socket, &QLocalSocket::readyRead, socket, handle);
    QObject::connect(socket, &QLocalSocket::disconnected, socket, [socket, handle] {
        handle();
        socket->deleteLater();
    });
    // Data that arrived before the connections were made raises no readyRead, so it is checked at
    // once.
    if (socket->bytesAvailable() > 0) {
        handle();
    }
}

// True when a copy listens under the name and has been sent the request.
bool handOver(const QString& instanceName) {
    QLocalSocket socket;
    socket.connectToServer(instanceName);
    // No listener within the wait means no running copy.
    if (!socket.waitForConnected(kHandOverWaitMs)) {
        return false;
    }
    socket.write(kActivateMessage);
    while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(kHandOverWaitMs)) {
    }
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) {
        socket.waitForDisconnected(kHandOverWaitMs);
    }
    // Returns true once connected, whether or not the other side has read the line.
    return true;
}

QLocalServer* startListening(const QString& instanceName) {
    auto* server = new QLocalServer(qApp);
    // Only the same user may connect.
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(instanceName)) {
        delete server;
        return nullptr;
    }
    QObject::connect(server, &QLocalServer::newConnection, server, [server] {
        // Several copies may be waiting, so every pending connection is served.
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            serveConnection(socket);
        }
    });
    listeners()[instanceName] = server;
    return server;
}

bool handOverOrListen(const QString& instanceName) {
    if (handOver(instanceName)) {
        return true;
    }
    if (startListening(instanceName) != nullptr) {
        return false;
    }
    // Two copies started together: the one that lost the race to listen hands over to the winner.
    if (handOver(instanceName)) {
        return true;
    }
    // Nobody answers, so the socket was left behind by a copy that did not end cleanly. Should
    // listening still fail, this copy runs on without being found by later ones.
    QLocalServer::removeServer(instanceName);
    startListening(instanceName);
    return false;
}

}  // namespace

QString gInstanceName() {
    // Without a runtime folder, the user name keeps the names of different users apart.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) {
        return QStringLiteral("dovrekin-instance-") + sysinfo::userName();
    }
    return folder + QStringLiteral("/dovrekin.instance");
}

bool gActivatePrevInstance(const QString& instanceName) {
    return fsTrapped("Global", "Sub gActivatePrevInstance", [&] { return handOverOrListen(instanceName); });
}

bool gHandOverToPrevInstance(const QString& instanceName) {
    return fsTrapped("Global", "Function gHandOverToPrevInstance", [&] { return handOver(instanceName); });
}

void gSetActivateHandler(std::function<void()> handler) {
    activateHandler() = std::move(handler);
}

void gStopInstanceListening(const QString& instanceName) {
    auto found = listeners().find(instanceName);
    // An unknown name does nothing.
    if (found == listeners().end()) {
        return;
    }
    found->second->close();
    delete found->second;
    listeners().erase(found);
}
