// The entry points of the sound module (see SoundModule.h).
#include "platform/linux/QtMediaPlayer.h"
#include "platform/linux/QtSounds.h"
#include "platform/linux/SoundModule.h"

extern "C" Q_DECL_EXPORT zac::MediaPlayer *zac_sound_create_media_player_v1()
{
    return new zac::QtMediaPlayer();
}

extern "C" Q_DECL_EXPORT zac::Sounds *zac_sound_create_sounds_v1(const QString &beepPath)
{
    return new zac::QtSounds(beepPath);
}
