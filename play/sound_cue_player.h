// Sound cues of the play window. A cue is a short wave file named after
// the cue in the program's sounds folder (see ProgramSoundsFolder); it plays
// in the background while the window goes on. A cue started while another is
// still sounding cuts the earlier one off. A missing or unreadable file
// gives the desktop's default beep instead; the caller never sees an error.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QSoundEffect;

namespace gridwright {

class SoundCuePlayer : public QObject {
  Q_OBJECT

 public:
  // Plays cues from ProgramSoundsFolder().
  explicit SoundCuePlayer(QObject* parent = nullptr);
  // Plays cues from `folder` instead (for tests and for running from a
  // source tree).
  SoundCuePlayer(QString folder, QObject* parent);
  ~SoundCuePlayer() override;

  // The folder the program reads its cues from, looked up anew on every
  // cue: SoundsFolderFor(the folder that holds the program file).
  static QString ProgramSoundsFolder();
  // The first of these folders that exists, else the first: "Sounds" in
  // `programFolder` (the build tree, or a folder copied there by hand), then
  // "../share/gridwright/sounds" from `programFolder` (an installation
  // under any prefix).
  static QString SoundsFolderFor(const QString& programFolder);

  // The full path of the cue `name` ("ding" -> .../Sounds/ding.wav), formed
  // anew on every call.
  QString CuePath(const QString& name) const;

  // Opens the audio output ahead of the first cue: a fresh connection to
  // the sound server can take a second or more to start playing.
  void Prepare();

  // Starts the cue `name` and returns at once.
  void PlaySoundCue(const QString& name);

  // What sounds when a cue file cannot be played; QApplication::beep() by
  // default.
  void setFallback(std::function<void()> fallback);

 signals:
  // A cue file was handed to the audio output.
  void cueStarted(const QString& path);
  // The cue file was missing or unreadable and the fallback sounded.
  void fellBack(const QString& path);

 private:
  void FallBack(const QString& path);

  QString folder_;  // empty: ProgramSoundsFolder()
  std::function<void()> fallback_;
  QSoundEffect* effect_ = nullptr;  // made on the first cue
};

}  // namespace gridwright
