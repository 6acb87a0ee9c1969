/*
 * Plays one MIDI file through a chain of FluidSynth objects: settings, a synthesiser with a sound
 * font, a player that feeds it the file, and an audio driver that draws the sound from it.
 * OpenFluidTrack checks the file and looks for a font, then Start builds the chain in that order,
 * since the later objects are made from the earlier ones. A failed step gives null, and the
 * track's destructor frees whatever was built. Starting over replaces the player and the driver
 * but keeps the synthesiser and its loaded font.
 */
#include "platform/sound/fluid_music.h"

#include <fluidsynth.h>

#include <QFileInfo>
#include <QStandardPaths>

namespace plat {
namespace {

// The static initialiser runs once, however many tracks are opened; a null function drops the
// messages of that level.
void SilenceFluidSynth() {
  static const bool silenced = [] {
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
      fluid_set_log_function(level, nullptr, nullptr);
    }
    return true;
  }();
  (void)silenced;
}

QStringList DriversToTry(const FluidOutput& output) {
  if (!output.drivers.isEmpty()) return output.drivers;
  QStringList drivers{QStringLiteral("pulseaudio"), QStringLiteral("pipewire")};
  // Without a card ALSA's library prints its failure on the console itself.
  if (QFileInfo(QStringLiteral("/dev/snd")).isDir()) drivers.append(QStringLiteral("alsa"));
  return drivers;
}

class FluidTrack : public MusicTrack {
 public:
  FluidTrack(const QString& hostPath, const FluidOutput& output)
      : path_(QFile::encodeName(hostPath)), output_(output) {}
  ~FluidTrack() override { Release(); }

  // False when any part is missing; the track is then unusable.
  bool Start(const QString& soundFont) {
    settings_ = new_fluid_settings();
    if (settings_ == nullptr) return false;
    fluid_settings_setnum(settings_, "synth.gain", 0.5);
    // Samples are read as the piece asks for them, so opening a large font
    // does not hold up the window that opens the music.
    fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
    if (!output_.fileName.isEmpty()) {
      fluid_settings_setstr(settings_, "audio.file.name",
                            QFile::encodeName(output_.fileName).constData());
    }
    synth_ = new_fluid_synth(settings_);
    if (synth_ == nullptr) return false;
    // The last argument, 1, resets the channels' programs so that they take their presets from
    // this font.
    if (fluid_synth_sfload(synth_, QFile::encodeName(soundFont).constData(), 1) == FLUID_FAILED) {
      return false;
    }
    return MakePlayer() && MakeDriver();
  }

  void play(bool fromStart) override {
    // A first play needs no restart, as the player is still at the beginning. After a failed
    // Restart player_ is null but played_ stays true, so a later play from the start tries again.
    if (fromStart && played_) Restart();
    if (player_ == nullptr) return;
    played_ = true;
    fluid_player_play(player_);
  }

  void stop() override {
    if (player_ == nullptr) return;
    fluid_player_stop(player_);
    // Channel -1 means all channels, so notes held at the moment of stopping are released.
    fluid_synth_all_notes_off(synth_, -1);
  }

 private:
  bool MakePlayer() {
    player_ = new_fluid_player(synth_);
    return player_ != nullptr && fluid_player_add(player_, path_.constData()) == FLUID_OK;
  }

  bool MakeDriver() {
    for (const QString& name : DriversToTry(output_)) {
      // Each try overwrites the driver name in the shared settings, because the driver is created
      // from them as they stand.
      fluid_settings_setstr(settings_, "audio.driver", name.toLatin1().constData());
      driver_ = new_fluid_audio_driver(settings_, synth_);
      if (driver_ != nullptr) return true;
    }
    return false;
  }

  // A fresh player on a quiet synthesiser: the one way to start over that
  // works whatever state the old player ended in.
  void Restart() {
    DeleteDriver();
    if (player_ != nullptr) delete_fluid_player(player_);
    player_ = nullptr;
    fluid_synth_system_reset(synth_);
    // With player_ null, play and stop do nothing, so a player left without a driver is not used.
    if (!MakePlayer() || !MakeDriver()) DeletePlayer();
  }

  void DeleteDriver() {
    if (driver_ != nullptr) delete_fluid_audio_driver(driver_);
    driver_ = nullptr;
  }

  void DeletePlayer() {
    if (player_ != nullptr) delete_fluid_player(player_);
    player_ = nullptr;
  }

  // The driver goes first: it is the thread that drives the synthesiser.
  void Release() {
    DeleteDriver();
    DeletePlayer();
    // The synthesiser was made from the settings and must go before them. The null tests cover a
    // Start that stopped midway.
    if (synth_ != nullptr) delete_fluid_synth(synth_);
    if (settings_ != nullptr) delete_fluid_settings(settings_);
    synth_ = nullptr;
    settings_ = nullptr;
  }

  QByteArray path_;
  FluidOutput output_;
  fluid_settings_t* settings_ = nullptr;
  fluid_synth_t* synth_ = nullptr;
  fluid_player_t* player_ = nullptr;
  fluid_audio_driver_t* driver_ = nullptr;
  bool played_ = false;
};

}  // namespace

QString FindSoundFont() {
  const QString chosen = qEnvironmentVariable("HAKURO_SOUNDFONT");
  if (!chosen.isEmpty() && QFileInfo(chosen).isFile()) return chosen;
  // fluid-soundfont-gm sounds better; timgm6mb-soundfont is small.
  static const char* const kNames[] = {"sounds/sf2/FluidR3_GM.sf2", "soundfonts/FluidR3_GM.sf2",
                                       "sounds/sf2/TimGM6mb.sf2", "sounds/sf2/default-GM.sf2",
                                       "soundfonts/default.sf2"};
  const QStringList folders =
      QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
  // Names are the outer loop, so preference beats folder order: a FluidR3_GM.sf2 in the last
  // folder wins over a TimGM6mb.sf2 in the first.
  for (const char* name : kNames) {
    for (const QString& folder : folders) {
      const QString path = folder + u'/' + QLatin1String(name);
      if (QFileInfo(path).isFile()) return path;
    }
  }
  return QString();
}

std::unique_ptr<MusicTrack> OpenFluidTrack(const QString& hostPath, const FluidOutput& output) {
  SilenceFluidSynth();
  if (!QFileInfo(hostPath).isFile() ||
      fluid_is_midifile(QFile::encodeName(hostPath).constData()) == 0) {
    return nullptr;
  }
  const QString soundFont = output.soundFont.isEmpty() ? FindSoundFont() : output.soundFont;
  if (soundFont.isEmpty()) return nullptr;
  auto track = std::make_unique<FluidTrack>(hostPath, output);
  if (!track->Start(soundFont)) return nullptr;
  return track;
}

}  // namespace plat
