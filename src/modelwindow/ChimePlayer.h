#pragma once

#include <QString>
#include <functional>
#include <memory>

// Plays one chime file at a time. The model window's chime player is made by the factory,
// which tests replace.
class ChimePlayer {
  public:
    virtual ~ChimePlayer() = default;

    virtual void play(const QString& filePath, int volume) = 0;
    virtual void stop() = 0;

    using Factory = std::function<std::unique_ptr<ChimePlayer>()>;
    static std::unique_ptr<ChimePlayer> create();
    // An empty factory restores the player on the system's audio output.
    static void setFactory(Factory factory);

    // The audio gain of a chime volume: the loudest chimes play at 120, at full gain.
    static float gainForVolume(int volume) { return float(volume) / 120.0f; }
};

// The audio module's entry point: a player on the system's audio output, owned by the caller.
using CreateMediaChimePlayer = ChimePlayer* (*)();
inline constexpr char kCreateMediaChimePlayerSymbol[] = "vxCreateMediaChimePlayer";

namespace InfoWindowMethods {

// The chime file in the Chimes folder of Resources; empty when the name would leave the
// folder. The file need not exist.
QString IWChimesFolderLocation(const QString& fileName);
// The volume of a startup chime, by its name (letter case ignored).
int IWChimeVolume(const QString& chimeName);

}  // namespace InfoWindowMethods
