// The installer's background music, as command strings to the music device.

#include "install/common/CKavriloProject.h"
#include "platform/sound/music.h"

void CKavriloProject::Playsound(QObject* frm) {
  Closesound(frm);
  const QString& name = BGMFTitle();
  // The name goes in double quotes, so that blanks in it stay part of the
  // file's name and no word of it can act as a keyword of the command. A
  // name with a quote in it names no file and plays nothing.
  if (name.contains(u'"')) return;
  const QString quoted = QLatin1Char('"') + name + QLatin1Char('"');
  if (name.endsWith(QLatin1String("mid"))) {
    plat::SendMusicCommand(
        QStringLiteral("open ") + quoted + QStringLiteral(" type sequencer alias song"), frm);
    plat::SendMusicCommand(QStringLiteral("PLAY Song FROM 0"), nullptr);
  } else if (name.endsWith(QLatin1String("wav"))) {
    plat::SendMusicCommand(
        QStringLiteral("open ") + quoted + QStringLiteral(" type waveaudio alias wavefile"), frm);
    plat::SendMusicCommand(QStringLiteral("Play wavefile"), frm);
  }
}

void CKavriloProject::Closesound(QObject* frm) {
  plat::SendMusicCommand(QStringLiteral("stop song notify"), frm);
  plat::SendMusicCommand(QStringLiteral("close song"), frm);
  plat::SendMusicCommand(QStringLiteral("close wavefile"), frm);
}
