#include "mainwindow/ToolbarButtons.h"

#include <QPixmap>
#include <QUrl>

#include "BuildSettings.h"
#include "platform/Symbols.h"
#include "seams/Seams.h"
#include "shell/OpenAddress.h"

NSToolbarSpacingButton::NSToolbarSpacingButton(QWidget* parent) : QToolButton(parent) {
    setCheckable(true);
    resize(40, 24);
    QPixmap empty(135, 22);
    empty.fill(Qt::transparent);
    setIcon(QIcon(empty));
    setIconSize(empty.size());
    setVisible(false);
    setEnabled(false);
}

NSToolbarMMInsightsButton::NSToolbarMMInsightsButton(QWidget* parent) : QToolButton(parent) {
    resize(40, 24);
    setAutoRaise(true);
    setIcon(platform::Symbols::icon(QStringLiteral("chart.bar")));
    setIconSize(QSize(24, 24));
    connect(this, &QToolButton::clicked, this, &NSToolbarMMInsightsButton::Event_Action);
}

void NSToolbarMMInsightsButton::Event_Action() {
    seams::registry().MyModelsInsights();
}

NSToolbarDonateButton::NSToolbarDonateButton(QWidget* parent) : QToolButton(parent) {
    resize(35, 23);
    setAutoRaise(true);
    setIcon(platform::Symbols::icon(QStringLiteral("DonateTemplate")));
    setIconSize(QSize(20, 18));
    connect(this, &QToolButton::clicked, this, &NSToolbarDonateButton::Event_Action);
}

void NSToolbarDonateButton::Event_Action() {
    shell::openWebAddress(QUrl(QString::fromUtf8(build_settings::kDonateUrl)));
}
