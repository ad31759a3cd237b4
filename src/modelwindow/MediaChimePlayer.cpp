// The module beside the program that plays chimes on the system's audio output: the program
// starts without the media framework's libraries, and the first chime loads them.
#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>
#include <memory>

#include "modelwindow/ChimePlayer.h"

namespace {

// The media player is made with the first chime: making the first one in a run starts the
// system's media framework.
class MediaChimePlayer : public ChimePlayer {
  public:
    void play(const QString& filePath, int volume) override {
        if (!playback_) {
            playback_ = std::make_unique<Playback>();
        }
        QMediaPlayer& player = playback_->player;
        player.stop();
        playback_->output.setVolume(gainForVolume(volume));
        player.setSource(QUrl::fromLocalFile(filePath));
        player.play();
    }

    void stop() override {
        if (playback_) {
            playback_->player.stop();
        }
    }

  private:
    struct Playback {
        Playback() { player.setAudioOutput(&output); }
        QAudioOutput output;
        QMediaPlayer player;
    };

    std::unique_ptr<Playback> playback_;
};

}  // namespace

extern "C" Q_DECL_EXPORT ChimePlayer* vxCreateMediaChimePlayer() {
    return new MediaChimePlayer();
}
