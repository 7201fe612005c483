/*
 * Shows a version comparison made once, while the window is built, from values in core.
 * RemoteVersion, VersionText and InternetOn must therefore be set before the constructor runs;
 * later changes do not reach the labels.
 */
#include "update/update_window.h"

#include "core/globals.h"
#include "core/startup_state.h"
#include "core/texts.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace update {

namespace {

QLabel *label(QWidget *parent, const char *name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    // Without plain text, a version string containing markup would be rendered as rich text
    // instead of shown as it is.
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

FDwld01::FDwld01(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FDwld01"));
    setWindowTitle(core::AppTitle);
    lblTVers =
        label(this, "lblTVers", core::ResString(QStringLiteral("FDwld012312lab")) + QStringLiteral(" :"));
    lblVersion = label(this, "lblVersion", core::VersionText);
    lblTNVers =
        label(this, "lblTNVers", core::ResString(QStringLiteral("FDwld012310lab")) + QStringLiteral(" :"));
    lblNewVers = label(this, "lblNewVers", core::RemoteVersion);
    lblMinVers = label(this, "lblMinVers", core::ResString(QStringLiteral("FDwld010700lab")));
    btnExit = new QPushButton(core::SharedText(QStringLiteral("MMirl20090btn")), this);
    btnExit->setObjectName(QStringLiteral("btnExit"));

    // Gives three states. Online with a greater remote version shows the new version and its
    // caption; online with an equal or lower one shows lblMinVers instead; offline hides all
    // three, as nothing can be said about the site.
    const bool newer = core::InternetOn && core::RemoteVersion > core::VersionText;
    lblTNVers->setVisible(newer);
    lblNewVers->setVisible(newer);
    lblMinVers->setVisible(core::InternetOn && !newer);

    auto *layout = new QGridLayout(this);
    layout->addWidget(lblTVers, 0, 0);
    layout->addWidget(lblVersion, 0, 1);
    layout->addWidget(lblTNVers, 1, 0);
    layout->addWidget(lblNewVers, 1, 1);
    layout->addWidget(lblMinVers, 2, 0, 1, 2);
    layout->addWidget(btnExit, 3, 1, Qt::AlignRight);
    connect(btnExit, &QPushButton::clicked, this, &QDialog::reject);
}

} // namespace update
