#include "modelwindow/ChimePlayer.h"

#include <QAudioOutput>
#include <QDir>
#include <QMediaPlayer>
#include <QUrl>

#include "platform/Folders.h"
#include "store/PlainFileName.h"

namespace {

class MediaChimePlayer : public ChimePlayer {
  public:
    MediaChimePlayer() { player_.setAudioOutput(&output_); }

    void play(const QString& filePath, int volume) override {
        player_.stop();
        output_.setVolume(gainForVolume(volume));
        player_.setSource(QUrl::fromLocalFile(filePath));
        player_.play();
    }

    void stop() override { player_.stop(); }

  private:
    QAudioOutput output_;
    QMediaPlayer player_;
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
