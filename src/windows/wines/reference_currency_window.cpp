/*
 * Asks one question with two answer buttons and passes the answer on through shared state. The
 * constructor builds the texts, buttons and layout by hand, then lets the frame load. Both buttons
 * end in choose(), which writes the currency code into db::Devise and accepts the dialog, so the
 * caller reads the record rather than a return value.
 */
#include "windows/wines/reference_currency_window.h"

#include "data/core/globals.h"
#include "data/core/texts.h"
#include "data/core/twips.h"
#include "data/db/reference_records.h"
#include "ui/frame/frame.h"
#include "ui/frame/frame_spec.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace wines {

namespace {

// No background, title colour or tip: the place, size and level kept from one opening to
// the next, the double click and the Ctrl+Shift keys.
frame::FrameSpec referenceSpec()
{
    frame::FrameSpec spec;
    spec.DefaultWidth = 6165;
    spec.DefaultHeight = 3285;
    spec.Aspect = 2.1746031746031744; // 6165 / (3285 - 450)
    spec.Background = false;
    spec.FormDblClick = true;
    return spec;
}

} // namespace

FmirlK::FmirlK(const QString &dataFileName, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FmirlK"));
    core::FormCode = QStringLiteral("K");
    // Qt keeps override cursors on a stack. This one shows the arrow over whatever cursor the
    // caller had set, and the destructor takes it off again; without that pairing the arrow would
    // stay on for the whole application.
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    setWindowTitle(core::AppTitle + u' ' + core::ResString(QStringLiteral("FmirlK0500tit")) +
                   QStringLiteral(" '") + dataFileName + u'\'');
    resize(core::pxSize(6165, 3285));
    frame_ = new frame::Frame(this, referenceSpec());

    lblDevRatt = new QLabel(this);
    lblDevRatt->setObjectName(QStringLiteral("lblDevRatt"));
    // Forced to plain text so that the line break joining the two texts stays a break and a "<" in
    // a translation is not read as markup.
    lblDevRatt->setTextFormat(Qt::PlainText);
    lblDevRatt->setAlignment(Qt::AlignCenter);
    lblDevRatt->setText(core::ResString(QStringLiteral("FmirlK0622lab")) + u'\n' +
                        core::ResString(QStringLiteral("FmirlK0624lab")));

    // The euro is named alike in every language; the other answer in the user's.
    btnEuro = new QPushButton(QStringLiteral("&Euro"), this);
    btnEuro->setObjectName(QStringLiteral("btnEuro"));
    btnAutre = new QPushButton(core::ResString(QStringLiteral("FmirlK0626btn")), this);
    btnAutre->setObjectName(QStringLiteral("btnAutre"));
    connect(btnEuro, &QPushButton::clicked, this, [this] { choose(QStringLiteral("EUR")); });
    connect(btnAutre, &QPushButton::clicked, this, [this] { choose(QStringLiteral("USD")); });

    lblFormName = new QLabel(this);
    lblFormName->setObjectName(QStringLiteral("lblFormName"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnEuro);
    buttons->addWidget(btnAutre);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblDevRatt, 1);
    layout->addLayout(buttons);
    layout->addWidget(lblFormName, 0, Qt::AlignLeft);
    frame_->load();
}

FmirlK::~FmirlK()
{
    QGuiApplication::restoreOverrideCursor();
}

// The code is stored before accept(), so whoever resumes when the dialog closes already finds it
// in the record.
void FmirlK::choose(const QString &code)
{
    db::Devise.DevCod = code;
    accept();
}

} // namespace wines
