#include "TriviaFixture.h"

#include <QCoreApplication>
#include <QTest>

#include "app/Application.h"
#include "platform/Screens.h"
#include "store/AppServices.h"
#include "store/plist.h"
#include "support/EmptyDocument.h"
#include "trivia/VXTrivia.h"

namespace test {

void TriviaTest::SetUp() {
    App().prefs = emptyDocument("prefs.plist");
    App().database = emptyDocument("catalog.plist");
    App().database->root()->child("VellotrixData")->AddArray("Trivia");
    appServices().database = App().database.get();
    VXTrivia::setShuffleForTesting([](QList<qint64>&) {});
    platform::Screens::setSource([] {
        return std::vector<platform::Screen>{{QRect(0, 0, 1440, 900), QRect(0, 25, 1440, 875), 1}};
    });
}

void TriviaTest::TearDown() {
    closeTrivia();
    VXTrivia::setShuffleForTesting({});
    platform::Screens::setSource({});
    appServices().database = nullptr;
    App().database.reset();
    App().search.reset();
    App().prefs.reset();
}

void TriviaTest::addEntries(int count, int answers, qint64 right) {
    plistDict* table = trivia();
    for (int i = 0; i < count; ++i) {
        const qint64 n = table->count();
        table->AppendDict();
        plistDict* entry = table->index(n);
        entry->SetString("ModelUUID", kNoSpecificModel);
        entry->SetString("Question", QStringLiteral("Question %1").arg(n));
        entry->AddArray("Answers");
        for (int a = 0; a < answers; ++a) {
            entry->child("Answers")->AppendString(QStringLiteral("Answer %1.%2").arg(n).arg(a));
        }
        entry->SetInteger("QuestionAnswer", right);
    }
}

plistDict* TriviaTest::trivia() const {
    return App().database->root()->child("VellotrixData")->child("Trivia");
}

plistDict* TriviaTest::prefsRoot() const {
    return App().prefs->root();
}

TriviaWindow* TriviaTest::openTrivia() {
    TriviaWindow* window = TriviaWindow::Instance();
    window->show();
    return window;
}

void TriviaTest::answerSlot(int slot) {
    // On the round indicator: the rest of the row is no part of the button.
    VXQuestionButton* button = TriviaWindow::ExistingInstance()->QuestionButton[slot];
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

int TriviaTest::rightSlot() {
    TriviaWindow* window = TriviaWindow::ExistingInstance();
    const qint64 right =
        trivia()->index(window->TriviaQuestionCurrent)->GetInteger("QuestionAnswer");
    for (int k = 0; k < TriviaWindow::kAnswerSlots; ++k) {
        if (window->QuestionButton[k]->DefaultIndex == right) {
            return k;
        }
    }
    return -1;
}

void TriviaTest::pressReturn() {
    QTest::keyClick(TriviaWindow::ExistingInstance(), Qt::Key_Return);
}

void TriviaTest::closeTrivia() {
    if (TriviaWindow* window = TriviaWindow::ExistingInstance()) {
        window->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace test
