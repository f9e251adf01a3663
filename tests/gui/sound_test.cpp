// Sound cues: the path of a cue, where the program looks for its sounds,
// the fallback for a missing file, the Sounds folder beside the built
// program, and a cue that really sounds on a PulseAudio null sink.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

#include "play/sound_cue_player.h"

namespace gridwright {
namespace {

const QStringList kCues = {"ding", "dingdong", "success", "error"};

TEST(SoundCueTest, CuePathIsTheNamedWaveFileInTheSoundsFolder) {
  EXPECT_EQ(SoundCuePlayer(QStringLiteral("/opt/gw/Sounds"), nullptr).CuePath("ding"),
            QStringLiteral("/opt/gw/Sounds/ding.wav"));
  EXPECT_EQ(SoundCuePlayer(QStringLiteral("/opt/gw/Sounds/"), nullptr).CuePath("error"),
            QStringLiteral("/opt/gw/Sounds/error.wav"));
  EXPECT_EQ(SoundCuePlayer(QStringLiteral("/Sounds"), nullptr).CuePath("success"),
            QStringLiteral("/Sounds/success.wav"));  // a program at the root
  const SoundCuePlayer program;
  EXPECT_EQ(program.CuePath("dingdong"),
            QDir(QCoreApplication::applicationDirPath()).filePath("Sounds/dingdong.wav"));
}

TEST(SoundCueTest, ProgramFindsItsSoundsBesideItselfFirstThenInTheSharedFolder) {
  struct Case {
    const char* program;  // the program's folder under a prefix
    bool beside;          // <program>/Sounds exists
    bool shared;          // share/gridwright/sounds exists
    const char* found;
  };
  const Case cases[] = {
      {"bin", true, true, "bin/Sounds"},
      {"bin", true, false, "bin/Sounds"},
      {"bin", false, true, "share/gridwright/sounds"},
      {"games", false, true, "share/gridwright/sounds"},
      {"bin", false, false, "bin/Sounds"},  // neither: every cue beeps
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.program << ", beside " << c.beside << ", shared " << c.shared);
    QTemporaryDir prefix;
    const QDir root(prefix.path());
    ASSERT_TRUE(root.mkpath(c.program));
    if (c.beside) {
      ASSERT_TRUE(root.mkpath(QString::fromLatin1(c.program) + "/Sounds"));
    }
    if (c.shared) {
      ASSERT_TRUE(root.mkpath("share/gridwright/sounds"));
    }
    EXPECT_EQ(SoundCuePlayer::SoundsFolderFor(root.filePath(c.program)), root.filePath(c.found));
  }
}

TEST(SoundCueTest, MissingFileFallsBackToTheBeepWithoutAnError) {
  QTemporaryDir empty;
  SoundCuePlayer player(empty.path() + QStringLiteral("/Sounds"), nullptr);
  int beeps = 0;
  player.setFallback([&] { ++beeps; });
  QSignalSpy started(&player, &SoundCuePlayer::cueStarted);
  for (const QString& cue : kCues) player.PlaySoundCue(cue);
  EXPECT_EQ(beeps, 4);
  EXPECT_EQ(started.count(), 0);
}

TEST(SoundCueTest, ShippedCuesAreShortSixteenBitPcmWaves) {
  for (const QString& cue : kCues) {
    SCOPED_TRACE(cue.toStdString());
    QFile file(QStringLiteral(GRIDWRIGHT_SOURCE_SOUNDS "/") + cue + QStringLiteral(".wav"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray header = file.read(44);
    ASSERT_EQ(header.size(), 44);
    EXPECT_EQ(header.mid(0, 4), QByteArray("RIFF"));
    EXPECT_EQ(header.mid(8, 4), QByteArray("WAVE"));
    const auto u16 = [&](int at) { return quint8(header[at]) | (quint8(header[at + 1]) << 8); };
    EXPECT_EQ(u16(20), 1);           // PCM, not the extensible format
    EXPECT_EQ(u16(34), 16);          // bits per sample
    EXPECT_LT(file.size(), 200000);  // about a second at most
    // The build puts the same file beside the program.
    const QString beside = QFileInfo(QStringLiteral(GRIDWRIGHT_PROGRAM))
                               .dir()
                               .filePath(QStringLiteral("Sounds/") + cue + QStringLiteral(".wav"));
    EXPECT_TRUE(QFileInfo::exists(beside)) << beside.toStdString();
  }
}

TEST(SoundCueTest, ExistingCueIsHandedToTheAudioOutput) {
  SoundCuePlayer player(QStringLiteral(GRIDWRIGHT_SOURCE_SOUNDS), nullptr);
  int beeps = 0;
  player.setFallback([&] { ++beeps; });
  QSignalSpy started(&player, &SoundCuePlayer::cueStarted);
  player.PlaySoundCue("ding");
  player.PlaySoundCue("dingdong");  // cuts the first off
  ASSERT_EQ(started.count(), 2);
  EXPECT_TRUE(started.at(1).at(0).toString().endsWith("/dingdong.wav"));
  EXPECT_EQ(beeps, 0);
}

bool RunTool(const QString& program, const QStringList& arguments, QByteArray* output = nullptr) {
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, arguments);
  if (!process.waitForFinished(10000)) {
    process.kill();
    process.waitForFinished();
    return false;
  }
  if (output) *output = process.readAll();
  return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// The peak level of a recording in dB, from sox's statistics ("-inf" for
// silence). A stereo recording has the overall level first, then one
// column per channel.
QString PeakLevel(const QString& wav, QByteArray& stats) {
  if (!RunTool(QStringLiteral("sox"), {wav, QStringLiteral("-n"), QStringLiteral("stats")}, &stats))
    return QString();
  for (const QByteArray& line : stats.split('\n'))
    if (line.startsWith("Pk lev dB"))
      return QString::fromLatin1(line.mid(9)).split(' ', Qt::SkipEmptyParts).value(0);
  return QString();
}

TEST(SoundCueTest, CueReallySoundsOnTheSoundServer) {
  const QByteArray sink = qgetenv("GRIDWRIGHT_TEST_SOUND_SINK");
  if (sink.isEmpty() || !RunTool(QStringLiteral("pactl"), {QStringLiteral("info")}))
    GTEST_SKIP() << "no sound server (start it with scripts/test-services.sh)";
  QTemporaryDir folder;
  const QString recording = folder.filePath(QStringLiteral("cue.wav"));
  QProcess parec;
  parec.start(QStringLiteral("parec"), {QStringLiteral("--latency-msec=20"), QStringLiteral("-d"),
                                        QString::fromLatin1(sink) + QStringLiteral(".monitor"),
                                        QStringLiteral("--file-format=wav"), recording});
  if (!parec.waitForStarted(5000)) GTEST_SKIP() << "parec did not start";
  // Record once the stream is connected to the sink's monitor.
  const auto recording_streams = [] {
    QByteArray list;
    return RunTool(QStringLiteral("pactl"), {"list", "short", "source-outputs"}, &list) &&
           !list.trimmed().isEmpty();
  };
  for (int tries = 0; tries < 100 && !recording_streams(); ++tries) QTest::qWait(50);

  SoundCuePlayer player(QStringLiteral(GRIDWRIGHT_SOURCE_SOUNDS), nullptr);
  int beeps = 0;
  player.setFallback([&] { ++beeps; });
  player.PlaySoundCue("success");
  // A null sink's monitor delivers samples only while something plays: the
  // recording grows once the cue has reached the server. A fresh audio
  // connection can take a while to start.
  const qint64 header = 44;
  QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(recording).size() > header, 10000);
  QTest::qWait(1000);  // the cue lasts 0.82 s

  ::kill(static_cast<pid_t>(parec.processId()), SIGINT);
  ASSERT_TRUE(parec.waitForFinished(5000));
  EXPECT_EQ(beeps, 0);
  QByteArray stats;
  const QString peak = PeakLevel(recording, stats);
  ASSERT_FALSE(peak.isEmpty()) << "no statistics for " << recording.toStdString() << ": "
                               << stats.toStdString()
                               << " parec: " << parec.readAllStandardError().toStdString();
  EXPECT_NE(peak, QStringLiteral("-inf")) << "the recording is silent";
  EXPECT_GT(peak.toDouble(), -30.0) << "peak " << peak.toStdString() << " dB";
}

}  // namespace
}  // namespace gridwright
