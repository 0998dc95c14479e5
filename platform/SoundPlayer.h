#pragma once
// What the program and its sound player (app/sound, the small program that plays one sound file
// in a process of its own) agree on: how the player is told its file, how it says how the sound
// ended, how long it may take, and the media backend both use.

#include <QByteArray>
#include <QtGlobal>

namespace Platform {

// The player's name beside the program's executable; it takes the sound file as its one argument.
inline constexpr char kSoundPlayerName[] = "velmora-sound";

// How a sound ended: the player's exit code for the first four; the others are seen by the program.
enum class SoundEnd {
    None = -1,          // no sound asked for yet
    Played = 0,         // played to its end
    NoFile = 2,         // the file is missing or cannot be read
    NoOutput = 3,       // the machine has no sound output now
    NotPlayable = 4,    // the file is not a sound the player can play, or the output failed
    Stopped = 100,      // the program stopped it (another sound, the window closed)
    TimedOut,           // still running at its time limit: ended by the program
    Crashed,            // the player crashed
    NotStarted,         // the player could not be started (not installed beside the program)
    Failed,             // the player ended with any other code
};

// The longest a sound may take, from the player's start to its end, in milliseconds: a player
// still running then is ended by the program; the player also ends itself at that time, even
// when its own main thread is stuck in the sound stack.
inline constexpr int kSoundLimitMs = 30000;

// Chooses Qt's FFmpeg media backend unless the user chose one. Qt's GStreamer media backend, its
// default on Linux, fails inside the player's constructor when GStreamer's own plugins are not
// installed, which nothing in Qt's packages requires, and where they are installed it loads
// GStreamer's device providers, which keep their memory to the end of the process; the FFmpeg
// backend needs only libraries that the package does require. Qt reads the choice once, when its
// media layer first starts: every program linking the platform layer makes it as its
// application object is made (platform/Platform.cpp), and the sound player before its own.
inline void chooseMediaBackend()
{
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

}  // namespace Platform
