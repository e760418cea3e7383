#pragma once

#include <QString>

namespace zac {

class MediaPlayer;
class Sounds;

// The sound module: the media framework and the sound server's client libraries live in a module
// of their own (zacsound), loaded at the first sound or when one is readied, so that a clock
// waiting in the tray does not carry them. These are the functions it offers; the caller owns
// what they return.
using CreateMediaPlayer = MediaPlayer *();
using CreateSounds = Sounds *(const QString &beepPath);
inline constexpr char soundModuleName[] = "libzacsound.so";
inline constexpr char createMediaPlayerSymbol[] = "zac_sound_create_media_player_v1";
inline constexpr char createSoundsSymbol[] = "zac_sound_create_sounds_v1";

} // namespace zac
