#include "modelwindow/ChimePlayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include "app/ErrorLog.h"
#include "platform/Folders.h"
#include "store/PlainFileName.h"

namespace {

// Plays through the player of the audio module beside the program, loaded with the first
// chime of the run, so that neither the start nor a window's opening waits for the media
// framework's libraries. Without the module the chimes stay silent and the log says why.
class ModuleChimePlayer : public ChimePlayer {
  public:
    void play(const QString& filePath, int volume) override {
        if (!player_) {
            player_ = loadMediaChimePlayer();
        }
        if (player_) {
            player_->play(filePath, volume);
        }
    }

    void stop() override {
        if (player_) {
            player_->stop();
        }
    }

  private:
    static std::unique_ptr<ChimePlayer> loadMediaChimePlayer() {
        QLibrary module(QCoreApplication::applicationDirPath() +
                        QStringLiteral("/vellotrix-audio"));
        const auto create =
            reinterpret_cast<CreateMediaChimePlayer>(module.resolve(kCreateMediaChimePlayerSymbol));
        if (create == nullptr) {
            app::logError(QStringLiteral("chimes cannot play: ") + module.errorString());
            return nullptr;
        }
        return std::unique_ptr<ChimePlayer>(create());
    }

    std::unique_ptr<ChimePlayer> player_;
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
    return std::make_unique<ModuleChimePlayer>();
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
