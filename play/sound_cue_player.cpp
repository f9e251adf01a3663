/*
 * Plays named wave cues through a single QSoundEffect that is made on first use. PlaySoundCue
 * builds the path, cuts off the current cue and checks that the file exists. It then sets the
 * source and starts playback. A missing file falls back at once. A load error shows up later
 * through the effect's status signal, which triggers the same fallback.
 */
#include "play/sound_cue_player.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace gridwright {

SoundCuePlayer::SoundCuePlayer(QObject* parent) : SoundCuePlayer(QString(), parent) {}

SoundCuePlayer::SoundCuePlayer(QString folder, QObject* parent)
    : QObject(parent), folder_(std::move(folder)), fallback_([] { QApplication::beep(); }) {}

SoundCuePlayer::~SoundCuePlayer() = default;

QString SoundCuePlayer::ProgramSoundsFolder() {
  return SoundsFolderFor(QCoreApplication::applicationDirPath());
}

QString SoundCuePlayer::SoundsFolderFor(const QString& programFolder) {
  const QDir program(programFolder);
  const QString beside = program.filePath(QStringLiteral("Sounds"));
  if (QFileInfo(beside).isDir()) return beside;
  const QString installed =
      QDir::cleanPath(program.filePath(QStringLiteral("../share/gridwright/sounds")));
  if (QFileInfo(installed).isDir()) return installed;
  // When neither folder exists, the path beside the program is still returned. Cues then miss
  // their files and fall back.
  return beside;
}

QString SoundCuePlayer::CuePath(const QString& name) const {
  const QDir folder(folder_.isEmpty() ? ProgramSoundsFolder() : folder_);
  return QDir::cleanPath(folder.filePath(name + QStringLiteral(".wav")));
}

void SoundCuePlayer::setFallback(std::function<void()> fallback) {
  fallback_ = std::move(fallback);
}

void SoundCuePlayer::FallBack(const QString& path) {
  if (fallback_) fallback_();
  emit fellBack(path);
}

void SoundCuePlayer::Prepare() {
  // Later calls reuse the one effect, including the call PlaySoundCue makes on every cue.
  if (effect_) return;
  effect_ = new QSoundEffect(this);
  connect(effect_, &QSoundEffect::statusChanged, this, [this] {
    // The error arrives after PlaySoundCue has returned and emitted cueStarted for the same path.
    if (effect_->status() == QSoundEffect::Error) FallBack(effect_->source().toLocalFile());
  });
}

void SoundCuePlayer::PlaySoundCue(const QString& name) {
  const QString path = CuePath(name);
  if (effect_) effect_->stop();  // cut off a cue that is still sounding
  // A missing file falls back without creating the effect.
  if (!QFileInfo(path).isFile()) {
    FallBack(path);
    return;
  }
  Prepare();
  const QUrl source = QUrl::fromLocalFile(path);
  // Only a different cue changes the source. Repeating a cue replays the sample already set.
  if (effect_->source() != source) effect_->setSource(source);
  effect_->play();  // starts when loaded; returns at once
  emit cueStarted(path);
}

}  // namespace gridwright
