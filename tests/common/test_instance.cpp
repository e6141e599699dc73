// One running copy per user: a later copy hands over to the first and is told to end.
#include "common/global_instance_qt.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>

namespace {

// The process id keeps concurrent test runs apart, and the suffix gives each test its own name.
QString instanceName(const char* copy) {
    return QStringLiteral("dovrekin-test-%1-%2").arg(QCoreApplication::applicationPid()).arg(QLatin1String(copy));
}

// Lets the listening copy's events run until it has been activated `count` times.
bool activatedWithin(const int& activations, int count) {
    // The activation arrives over the socket and runs only while this process handles events. So
    // the loop pumps events in 50 ms slices for up to 10 seconds.
    QDeadlineTimer deadline(10000);
    while (activations < count && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    // Compares with == so that an extra activation fails too.
    return activations == count;
}

// Installs a counting handler and clears it on scope exit, so no handler outlives the counter it
// captures.
struct HandlerScope {
    explicit HandlerScope(int& activations) {
        gSetActivateHandler([&activations] { ++activations; });
    }
    ~HandlerScope() { gSetActivateHandler({}); }
};

}  // namespace

TEST(ActivatePrevInstance, ASecondCopyHandsOverToTheFirstAndEnds) {
    int activations = 0;
    const HandlerScope handler(activations);
    const QString first = instanceName("first");
    const QString other = instanceName("other");

    EXPECT_FALSE(gActivatePrevInstance(first)) << "no copy runs yet: this one starts and listens";
    EXPECT_FALSE(gActivatePrevInstance(other)) << "a copy under another name is not an earlier copy";
    EXPECT_TRUE(gActivatePrevInstance(first)) << "a later copy must end";
    EXPECT_TRUE(activatedWithin(activations, 1));
    EXPECT_TRUE(gActivatePrevInstance(first));
    EXPECT_TRUE(activatedWithin(activations, 2));

    // Both names stop listening so that no server stays registered for later tests.
    gStopInstanceListening(first);
    gStopInstanceListening(other);
}

TEST(ActivatePrevInstance, ASocketLeftBehindByACrashedCopyDoesNotStopTheNextStart) {
    int activations = 0;
    const HandlerScope handler(activations);
    const QString name = instanceName("crashed");
    // Leaves an empty file in the temp folder under the instance name, where a crashed copy's
    // socket would remain.
    QFile leftBehind(QDir::tempPath() + "/" + name);
    ASSERT_TRUE(leftBehind.open(QIODevice::WriteOnly));
    leftBehind.close();

    // The leftover file must not count as a running copy: this call still returns false and starts
    // listening.
    EXPECT_FALSE(gActivatePrevInstance(name));
    EXPECT_TRUE(gActivatePrevInstance(name)) << "the new copy listens in its place";
    EXPECT_TRUE(activatedWithin(activations, 1));
    gStopInstanceListening(name);
}
