#pragma once

#include <QToolButton>

// The hidden, disabled button that only reserves room at the leading end of the main
// toolbar.
class NSToolbarSpacingButton : public QToolButton {
    Q_OBJECT

  public:
    explicit NSToolbarSpacingButton(QWidget* parent = nullptr);
};

// The main toolbar's Summary button: shows the collection summary window.
class NSToolbarMMInsightsButton : public QToolButton {
    Q_OBJECT

  public:
    explicit NSToolbarMMInsightsButton(QWidget* parent = nullptr);

    void Event_Action();
};

// The main toolbar's Donate button: opens the donation page in the default browser.
class NSToolbarDonateButton : public QToolButton {
    Q_OBJECT

  public:
    explicit NSToolbarDonateButton(QWidget* parent = nullptr);

    void Event_Action();
};
