#include "modelwindow/ChimePlayer.h"

#include <QAudioOutput>
#include <QDir>
#include <QMediaPlayer>
#include <QUrl>

#include "platform/Folders.h"
#include "store/PlainFileName.h"

namespace {

// The media player is made with the first chime: making the first one in a run starts the
// system's media framework, which the opening of a window should not wait for.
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

ChimePlayer::Factory& factory() {
    static ChimePlayer::Factory made;
    return made;
}

}  // namespace

std::unique_ptr<ChimePlayer> ChimePlayer::create() {
    if (factory()) {
        return factory()();
    }
    return std::make_unique<MediaChimePlayer>();
}

void ChimePlayer::setFactory(Factory made) {
    factory() = std::move(made);
}

namespace InfoWindowMethods {

QString IWChimesFolderLocation(const QString& fileName) {
    if (!IsPlainFileName(fileName)) {
        return {};
    }
    return QDir(platform::Folders::resources()).filePath(QStringLiteral("Chimes/") + fileName);
}

int IWChimeVolume(const QString& chimeName) {
    static const char* const loudest[] = {"MacBook_Pro_M1_2020_Startup",
                                          "MacBook_Air_M1_2020_Startup", "Mac_mini_2020_Startup"};
    for (const char* name : loudest) {
        if (chimeName.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
            return 120;
        }
    }
    if (chimeName.compare(QLatin1String("Macintosh_128k_Startup"), Qt::CaseInsensitive) == 0) {
        return 60;
    }
    return 70;
}

}  // namespace InfoWindowMethods
