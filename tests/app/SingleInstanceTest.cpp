#include <gtest/gtest.h>

#include <QDir>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QtEndian>

#include "app/AppCoreFixture.h"
#include "app/AppleEvent.h"
#include "app/LaunchRequest.h"
#include "app/SingleInstance.h"
#include "platform/Folders.h"
#include "support/TestEnvironment.h"

namespace {

namespace request = app::LaunchRequest;
using Status = request::Status;

QByteArray header(quint32 length) {
    QByteArray bytes(request::kHeaderBytes, '\0');
    qToBigEndian(length, bytes.data());
    return bytes;
}

TEST(LaunchRequestTest, ArgumentsComeBackAsTheyWereSent) {
    const QStringList arguments{"vellotrix://6A1F3C20-4B7E-4D2A-9C11-0E5F7A8B9C01", "--open-model",
                                "iMac “Late” 2012"};

    const request::Decoded decoded = request::decode(request::encode(arguments));

    EXPECT_EQ(decoded.status, Status::Complete);
    EXPECT_EQ(decoded.arguments, arguments);
    EXPECT_EQ(request::decode(request::encode({})).arguments, QStringList());
}

struct FrameCase {
    const char* name;
    QByteArray received;
    Status status;
};

class LaunchRequestFrameTest : public testing::TestWithParam<FrameCase> {};

TEST_P(LaunchRequestFrameTest, IsReadOnlyWhenWholeAndWithinTheLimit) {
    EXPECT_EQ(request::decode(GetParam().received).status, GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, LaunchRequestFrameTest,
    testing::Values(FrameCase{"PartOfTheLength", QByteArray(2, '\0'), Status::Incomplete},
                    FrameCase{"PartOfTheText", header(5) + "ab", Status::Incomplete},
                    FrameCase{"OverTheLimitFromItsLengthAlone",
                              header(request::kMaxPayloadBytes + 1), Status::Refused},
                    FrameCase{"AtTheLimit",
                              header(request::kMaxPayloadBytes) +
                                  QByteArray(request::kMaxPayloadBytes, 'x'),
                              Status::Complete},
                    FrameCase{"MoreThanAnnounced", header(2) + "abc", Status::Refused},
                    FrameCase{"NotUTF8", header(2) + "\xC3\x28", Status::Refused}),
    [](const testing::TestParamInfo<FrameCase>& info) { return info.param.name; });

class SingleInstanceTest : public test::AppCoreTest {};

TEST_F(SingleInstanceTest, ALaterLaunchHandsItsArgumentsToTheRunningOne) {
    app::SingleInstance running;
    ASSERT_TRUE(running.listen());
    QSignalSpy received(&running, &app::SingleInstance::requestReceived);

    EXPECT_TRUE(app::SingleInstance::forwardToRunningInstance({"--open-model", "iMac"}));

    ASSERT_TRUE(test::waitUntil([&] { return received.size() == 1; }));
    EXPECT_EQ(received.at(0).at(0).toStringList(), QStringList({"--open-model", "iMac"}));
}

TEST_F(SingleInstanceTest, WithNoInstanceRunningNothingIsHandedOver) {
    EXPECT_FALSE(app::SingleInstance::forwardToRunningInstance({}, 200));
}

TEST_F(SingleInstanceTest, ASocketThatNoProgramAnswersOnIsTakenOver) {
    test::writeTextFile(app::SingleInstance::socketPath(), "left behind");

    app::SingleInstance running;

    EXPECT_TRUE(running.listen());
    EXPECT_TRUE(app::SingleInstance::forwardToRunningInstance({}));
}

TEST_F(SingleInstanceTest, ASecondListenerLeavesTheRunningInstanceInPlace) {
    app::SingleInstance running;
    ASSERT_TRUE(running.listen());
    QSignalSpy received(&running, &app::SingleInstance::requestReceived);
    testing::internal::CaptureStderr();

    app::SingleInstance second;
    EXPECT_FALSE(second.listen());
    testing::internal::GetCapturedStderr();

    EXPECT_TRUE(app::SingleInstance::forwardToRunningInstance({}));
    EXPECT_TRUE(test::waitUntil([&] { return received.size() == 1; }));
}

TEST_F(SingleInstanceTest, AnOverlongRequestIsRefusedUnreadAndTheConnectionClosed) {
    app::SingleInstance running;
    ASSERT_TRUE(running.listen());
    QSignalSpy received(&running, &app::SingleInstance::requestReceived);
    QLocalSocket peer;
    peer.connectToServer(app::SingleInstance::socketPath());
    ASSERT_TRUE(peer.waitForConnected(1000));

    peer.write(header(64 * 1024 * 1024));
    peer.flush();

    EXPECT_TRUE(test::waitUntil([&] { return peer.state() == QLocalSocket::UnconnectedState; }));
    EXPECT_EQ(received.size(), 0);
}

// The program itself started a second time: its link reaches the running instance's
// App.OpenInfoWindow, which builds the model's page and opens its window.
TEST_F(SingleInstanceTest, ASecondProgramsLinkOpensTheModelInTheRunningOne) {
    openPreferences();
    loadCatalog();
    app::SingleInstance running;
    ASSERT_TRUE(running.listen());
    QObject::connect(&running, &app::SingleInstance::requestReceived, &app::DeliverAppleEvents);

    QProcess second;
    second.start(QString::fromUtf8(VX_VELLOTRIX_BINARY),
                 {"vellotrix://6A1F3C20-4B7E-4D2A-9C11-0E5F7A8B9C02"});

    ASSERT_TRUE(test::waitUntil([&] { return second.state() == QProcess::NotRunning; }, 20000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    ASSERT_TRUE(test::waitUntil([&] { return !requests_.calls.isEmpty(); }));
    EXPECT_EQ(requests_.calls, QStringList({"IWBuildModel iMacs 1 General", "ModelWindow"}));
    ASSERT_EQ(requests_.modelWindows.size(), 1u);
    EXPECT_EQ(requests_.modelWindows[0]->windowTitle(), "iMac (Fixture, 24-inch, 2023)");
}

// The second program hands its link over before its start-up could sweep the folders of
// the running instance: the page being handed to a window and a working copy stay.
TEST_F(SingleInstanceTest, ASecondProgramLeavesTheRunningInstancesFilesAlone) {
    app::SingleInstance running;
    ASSERT_TRUE(running.listen());
    QSignalSpy received(&running, &app::SingleInstance::requestReceived);
    const QDir caches(platform::Folders::applicationCaches());
    QDir().mkpath(caches.path());
    const QStringList inUse{"details.tmp", "details.aB3dEf", "Xy12Zw-models.db"};
    for (const QString& name : inUse) {
        test::writeTextFile(caches.filePath(name), "in use");
    }

    QProcess second;
    second.start(QString::fromUtf8(VX_VELLOTRIX_BINARY),
                 {"vellotrix://6A1F3C20-4B7E-4D2A-9C11-0E5F7A8B9C02"});

    ASSERT_TRUE(test::waitUntil([&] { return second.state() == QProcess::NotRunning; }, 20000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(test::waitUntil([&] { return received.size() == 1; }));
    for (const QString& name : inUse) {
        EXPECT_TRUE(caches.exists(name)) << qPrintable(name);
    }
}

}  // namespace
