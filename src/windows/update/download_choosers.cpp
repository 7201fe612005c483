/*
 * Builds three dialogs in which the user picks a file to download: a help text, a language file,
 * or a manual by language, format and type. None of them fetches the chosen file: the choice goes
 * into shared variables, and mainwin::showWindow then opens FDwld02 or FDwld04, so the variables
 * have to be set before that call. The help chooser does use the network itself, to ask for small
 * version files that decide which of its links can be clicked. The other two share startChooser
 * and keep their confirm button off until the choice is complete.
 */
#include "windows/update/download_choosers.h"

#include "data/core/globals.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/update/inet.h"
#include "data/update/update_state.h"
#include "ui/controls/pick_list_keys.h"
#include "ui/frame/frame.h"
#include "windows/table/window_table.h"
#include "windows/update/update_widgets.h"

#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace update {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QComboBox *combo(QWidget *parent, const char *name)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    frame::ChooseOnKeys(c);
    return c;
}

// The caption of the choosers: the title and the data file in use.
QString chooserCaption()
{
    // With the data file /data/Cellar.DAT the caption is the application title followed by
    // 'cellar.dat': the folder is dropped and the name put in lower case.
    return core::AppTitle + QStringLiteral(" '") + QFileInfo(db::DataFilePath).fileName().toLower() + u'\'';
}

// The start of the language and manual choosers: their codes, caption and title.
QLabel *startChooser(QDialog *window, const QString &name, const QString &formCode, int helpContext,
                     const char *titleKey)
{
    window->setObjectName(name);
    core::FormCode = formCode;
    core::HelpCtx = helpContext;
    window->setWindowTitle(chooserCaption());
    // The window's name is also the start of its text keys. For FDwldA2 and 1618lab the title is
    // the text FDwldA21618lab, a colon, a line break and the text FDwldA22744lab, so renaming a
    // window cuts it off from its texts.
    QLabel *title = namedLabel(window, QStringLiteral("lblTitre"),
                               core::ResString(name + QLatin1String(titleKey)) + u':' + kCrLf +
                                   core::ResString(name + QStringLiteral("2744lab")));
    makeRedTitle(title);
    return title;
}

// One row for a help language. The two keys are tails put after FDwldA3 to find a text, and
// description is the default handed over with the second of them.
struct HelpLanguage
{
    const char *label;
    // A piece of the file names, not a standard language code: Spanish is sp, Dutch du and German
    // ge. Row fr stands for the page mirlfr.html and the version file helpfr.ver.
    const char *code;
    const char *captionKey;
    const char *descriptionKey;
    const char *description;
};

// The row number ties everything together: the links in languages, their tips, the version
// requests and download() all use it. The order here is also the order on screen.
const HelpLanguage kHelpLanguages[] = {
    {"lblHlpFr", "fr", "0694lab", "2568lab", "en Français."},
    {"lblHlpSp", "sp", "0698lab", "2572lab", "en español."},
    {"lblHlpEn", "en", "0696lab", "2570lab", "in English."},
    {"lblHlpDu", "du", "0796lab", "2580lab", "in het Nederlands."},
    {"lblHlpGe", "ge", "0702lab", "2574lab", "auf Deutsch."},
    {"lblHlpPt", "pt", "0790lab", "2576lab", "em português."},
    {"lblHlpIt", "it", "0792lab", "2578lab", "in italiano."},
    {"lblHlpCa", "ca", "1066lab", "2582lab", "en Català."},
};

QString helpFileName(const HelpLanguage &l)
{
    return QStringLiteral("mirl") + QLatin1String(l.code) + QStringLiteral(".html");
}

} // namespace

// Builds the window with all links disabled, then sends the version requests; the answers arrive
// later, through the event loop, and enable the links one by one.
FDwldA3::FDwldA3(QWidget *parent) : QDialog(parent), manager_(new HttpAccess(this))
{
    setObjectName(QStringLiteral("FDwldA3"));
    core::FormCode = QStringLiteral("DA3");
    core::HelpCtx = 1010;
    const auto text = [](const char *key, const QString &def = {}) {
        return core::ResString(QStringLiteral("FDwldA3") + QLatin1String(key), def);
    };
    setWindowTitle(core::AppTitle + u' ' + text("0692tit"));
    frame = new frame::Frame(this, updateFrameSpec(7560, 4830, 1.726027397260274, "Vezodeva.jpg"));
    lblTitre = namedLabel(this, QStringLiteral("lblTitre"), text("0692lab"));
    makeBold(lblTitre);
    btnFermer =
        namedButton(this, QStringLiteral("btnFermer"), core::SharedText(QStringLiteral("MMirl20090btn")));
    btnFermer->setDefault(true);
    imgCadre = new QFrame(this);
    imgCadre->setObjectName(QStringLiteral("imgCadre"));
    imgCadre->setFrameStyle(QFrame::Box | QFrame::Sunken);
    // The frame and the links share one eventFilter, which tells them apart by looking the watched
    // object up in languages.
    imgCadre->installEventFilter(this);
    auto *list = new QVBoxLayout(imgCadre);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblTitre);
    layout->addWidget(imgCadre);
    for (const HelpLanguage &l : kHelpLanguages) {
        QLabel *link = namedLabel(this, QLatin1String(l.label), text(l.captionKey));
        QPalette palette = link->palette();
        palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
        link->setPalette(palette);
        link->setCursor(Qt::PointingHandCursor);
        // A link stays off until its version file has answered, so a language whose request fails
        // or is not sent can't be chosen.
        link->setEnabled(false);
        link->installEventFilter(this);
        // The layout makes the label a child of imgCadre, although it was created with the window
        // as its parent.
        list->addWidget(link);
        languages.append(link);
    }
    layout->addStretch();
    lblFormName = formNameLabel(this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(lblFormName, 0, Qt::AlignBottom);
    buttons->addStretch();
    buttons->addWidget(btnFermer);
    layout->addLayout(buttons);
    connect(btnFermer, &QPushButton::clicked, this, &QDialog::reject);

    frame->setTitleLists({lblTitre, lblFormName});
    frame->forwardMouseFrom({lblTitre, lblFormName, imgCadre});
    frame->load();
    // The tip of a link shows the full address of its help page, built from the same helpFileName
    // that download() uses.
    for (int row = 0; row < languages.size(); ++row)
        plainTip(languages.at(row), UpdateFileUrl(helpFileName(kHelpLanguages[row])).toDisplayString());
    frame->setTip(btnFermer, core::SharedText(QStringLiteral("MMirl20906tip")), text("0860ttt"));

    // The eight version files are asked at once; a language is offered as soon as its
    // version file answers with a version, and the window stays usable meanwhile.
    if (core::UpdateSiteBase.trimmed().isEmpty()) return;
    // Reached when an update site is set; without one the links all stay disabled. Set-up that
    // must run in either case belongs before the return above.
    for (int row = 0; row < languages.size(); ++row) {
        const HelpLanguage &l = kHelpLanguages[row];
        const QUrl url =
            UpdateFileUrl(QStringLiteral("help") + QLatin1String(l.code) + QStringLiteral(".ver"));
        // An address that is refused sends no request, and its link stays disabled while the other
        // languages go on.
        if (!AddressAllowed(url)) continue;
        HttpReply *reply = manager_->get(url, InetTimeoutMs, UpdateRequestOptions);
        // reply and row are captured by value, because the loop is long over when the answer
        // comes. With this as the context object, the connection also ends with the window.
        connect(reply, &HttpReply::finished, this, [this, reply, row] {
            // Asked for first, so that the returns below free the reply too. The deletion waits
            // for the event loop, which keeps the reply readable in the lines that follow.
            reply->deleteLater();
            if (reply->error() != net::NoError || reply->statusCode() != 200) return;
            const QByteArray answer = reply->read(InetMaxTextBytes);
            // The first byte has to be a digit: an answer of 3.1 enables the link, while an empty
            // one or a web page starting with < leaves it disabled.
            languages.at(row)->setEnabled(!answer.isEmpty() && answer.at(0) >= '0' && answer.at(0) <= '9');
        });
    }
}

// Covers a window that is destroyed without passing through done(). The replies are disconnected
// before abort, so a reply that finishes by being aborted can't call back into a window that is
// going away.
FDwldA3::~FDwldA3()
{
    const QList<HttpReply *> replies = manager_->findChildren<HttpReply *>();
    for (HttpReply *reply : replies) {
        reply->disconnect(this);
        reply->abort();
    }
}

// The close button, Escape and the title bar all end here through reject(), which makes it the one
// place to stop requests still under way. The help context is set to the value that the other two
// choosers leave as well.
void FDwldA3::done(int result)
{
    const QList<HttpReply *> replies = manager_->findChildren<HttpReply *>();
    for (HttpReply *reply : replies) {
        // The order matters: aborting first could run the finished handler, which would work on
        // the links of a closing window.
        reply->disconnect(this);
        reply->abort();
    }
    core::HelpCtx = 1620;
    QDialog::done(result);
}

bool FDwldA3::eventFilter(QObject *watched, QEvent *event)
{
    // The cast gives null for imgCadre, and null is not in languages, so the frame gets row -1, as
    // does a label that is not a link.
    const int row = languages.indexOf(qobject_cast<QLabel *>(watched));
    if (row < 0) {
        // Off the links, none is underlined.
        if (watched == imgCadre && event->type() == QEvent::Enter)
            for (QLabel *l : std::as_const(languages)) {
                QFont font = l->font();
                font.setUnderline(false);
                l->setFont(font);
            }
        return QDialog::eventFilter(watched, event);
    }
    if (event->type() == QEvent::Enter) {
        for (QLabel *l : languages) {
            QFont font = l->font();
            // One pass underlines the link under the pointer and clears the others, so at most one
            // is underlined. A disabled link gets no underline.
            font.setUnderline(l == watched && l->isEnabled());
            l->setFont(font);
        }
    } else if (event->type() == QEvent::MouseButtonPress && languages.at(row)->isEnabled() &&
               static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        // The press is used up here, hence true. The test for isEnabled above keeps a link without
        // a valid version answer from starting a download.
        download(row);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Row 4 sets the file to mirlge.html and looks up the text FDwldA32574lab, with "auf Deutsch." as
// the default. The default is read as UTF-8 because some descriptions hold accented letters.
void FDwldA3::download(int row)
{
    const HelpLanguage &l = kHelpLanguages[row];
    core::HelpDownloadFile = helpFileName(l);
    DownloadHelpText = core::ResString(QStringLiteral("FDwldA3") + QLatin1String(l.descriptionKey),
                                       QString::fromUtf8(l.description));
    core::DownloadKind = QStringLiteral("Help");
    mainwin::showWindow(QStringLiteral("FDwld02"));
}

// Builds the chooser of language files. Picking a language enables btnValider, which composes the
// file name and opens the download window.
FDwldA2::FDwldA2(QWidget *parent) : QDialog(parent)
{
    lblTitre = startChooser(this, QStringLiteral("FDwldA2"), QStringLiteral("DA2"), 1630, "1618lab");
    frame = new frame::Frame(this, updateFrameSpec(10485, 5430, 2.105421686746988, "Dozuroz.jpg"));
    const auto text = [](const char *key) {
        return core::ResString(QStringLiteral("FDwldA2") + QLatin1String(key));
    };
    lblLang = namedLabel(this, QStringLiteral("lblLang"), text("1620lab"));
    cmbLangue = combo(this, "cmbLangue");
    // The names shown and the file stems in lstPays come from two texts cut at %, and are paired
    // by position alone. With A%B here and a%b there, row 1 shows B and gives b.lang, so both
    // texts need the same number of pieces in the same order.
    cmbLangue->addItems(text("2908lab").split(u'%'));
    cmbLangue->setCurrentIndex(-1);
    lstPays = text("2906lab").split(u'%');
    btnValider =
        namedButton(this, QStringLiteral("btnValider"), core::SharedText(QStringLiteral("MMirl20150btn")));
    btnFermer =
        namedButton(this, QStringLiteral("btnFermer"), core::SharedText(QStringLiteral("MMirl20090btn")));
    btnValider->setEnabled(false);
    btnValider->setDefault(true);

    auto *choice = new QHBoxLayout;
    choice->addStretch();
    choice->addWidget(lblLang);
    choice->addWidget(cmbLangue);
    choice->addStretch();
    lblFormName = formNameLabel(this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(lblFormName, 0, Qt::AlignBottom);
    buttons->addStretch();
    buttons->addWidget(btnValider);
    buttons->addWidget(btnFermer);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblTitre);
    layout->addStretch();
    layout->addLayout(choice);
    layout->addStretch();
    layout->addLayout(buttons);

    frame->setTitleLists({lblLang, lblFormName});
    frame->forwardMouseFrom({lblTitre, lblLang, lblFormName});
    frame->load();
    frame->setTip(cmbLangue, text("1622tip"), text("2180ttt"));
    frame->setTip(btnValider, text("1624tip"), text("2182ttt"));
    frame->setTip(btnFermer, core::SharedText(QStringLiteral("MMirl20906tip")), text("0860ttt"));

    // activated comes from the user's choice and not from setCurrentIndex, so the -1 set above
    // does not enable the button.
    connect(cmbLangue, &QComboBox::activated, this, [this] { btnValider->setEnabled(true); });
    connect(btnValider, &QPushButton::clicked, this, [this] {
        const int row = cmbLangue->currentIndex();
        if (row < 0) return;
        // A stem the language file lacks gives a name the download window refuses.
        core::LangDownloadFile = lstPays.value(row) + QStringLiteral(".lang");
        core::DownloadKind = QStringLiteral("Lang");
        mainwin::showWindow(QStringLiteral("FDwld02"));
    });
    connect(btnFermer, &QPushButton::clicked, this, &QDialog::reject);
}

void FDwldA2::done(int result)
{
    core::HelpCtx = 1620;
    QDialog::done(result);
}

// Builds the chooser of manuals. Language, format and type may be chosen in any order; each choice
// writes the file name in lblNomFic anew and checks whether btnValider can be enabled.
FDwldA4::FDwldA4(QWidget *parent) : QDialog(parent)
{
    lblTitre = startChooser(this, QStringLiteral("FDwldA4"), QStringLiteral("DA4"), 1640, "2756lab");
    frame = new frame::Frame(this, updateFrameSpec(10485, 5430, 2.105421686746988, "Dozuroz.jpg"));
    const auto text = [](const char *key) {
        return core::ResString(QStringLiteral("FDwldA4") + QLatin1String(key));
    };
    lblTLang = namedLabel(this, QStringLiteral("lblTLang"), text("1620lab") + QStringLiteral(" :"));
    lblType = namedLabel(this, QStringLiteral("lblType"), text("2748lab") + QStringLiteral(" :"));
    lblFormat = namedLabel(this, QStringLiteral("lblFormat"), text("2750lab") + QStringLiteral(" :"));
    lblTLangMan = namedLabel(this, QStringLiteral("lblTLangMan"), text("2758lab") + QStringLiteral(" :"));
    lblTNomFic = namedLabel(this, QStringLiteral("lblTNomFic"), text("2760lab") + QStringLiteral(" :"));
    lblLangMan = namedLabel(this, QStringLiteral("lblLangMan"), QString());
    lblNomFic = namedLabel(this, QStringLiteral("lblNomFic"), QString());
    for (QLabel *l : {lblTLang, lblType, lblFormat, lblTLangMan, lblTNomFic})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cmbLangue = combo(this, "cmbLangue");
    cmbFormat = combo(this, "cmbFormat");
    // These entries and those of cmbType are also pieces of the file name, which fileTail puts in
    // lower case: rewording an entry changes the name of the file asked for.
    cmbFormat->addItems({QStringLiteral("A5"), QStringLiteral("A4"), QStringLiteral("A5_A4")});
    cmbType = combo(this, "cmbType");
    cmbType->addItems({QStringLiteral("PDF"), QStringLiteral("DOCX"), QStringLiteral("DOC")});
    // The text holds pieces of code$name parted by %. From a$B%c$D come the names B and D in the
    // list, the codes a and c in lstLang, and "B a" and "D c" in lstPays. A skipped piece is left
    // out of all three, so their rows still match.
    const QStringList entries = text("2806lab").split(u'%');
    for (const QString &entry : entries) {
        const QStringList fields = entry.split(u'$');
        // A piece without a name offers nothing to choose.
        if (fields.size() < 2) continue;
        cmbLangue->addItem(fields.at(1));
        lstPays.append(fields.at(1) + u' ' + fields.at(0));
        lstLang.append(fields.at(0));
    }
    // Adding entries to an empty list chooses the first one; without this, format and type would
    // look chosen from the start and count as such in updateConfirm.
    for (QComboBox *c : {cmbLangue, cmbFormat, cmbType})
        c->setCurrentIndex(-1);
    btnValider =
        namedButton(this, QStringLiteral("btnValider"), core::SharedText(QStringLiteral("MMirl20150btn")));
    btnFermer =
        namedButton(this, QStringLiteral("btnFermer"), core::SharedText(QStringLiteral("MMirl20090btn")));
    btnValider->setEnabled(false);

    auto *grid = new QGridLayout;
    grid->addWidget(lblTLang, 0, 0);
    grid->addWidget(cmbLangue, 0, 1);
    grid->addWidget(lblTLangMan, 0, 2);
    grid->addWidget(lblLangMan, 0, 3);
    grid->addWidget(lblFormat, 1, 0);
    grid->addWidget(cmbFormat, 1, 1);
    grid->addWidget(lblType, 2, 0);
    grid->addWidget(cmbType, 2, 1);
    grid->addWidget(lblTNomFic, 3, 0, 1, 2);
    grid->addWidget(lblNomFic, 3, 2, 1, 2);
    lblFormName = formNameLabel(this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(lblFormName, 0, Qt::AlignBottom);
    buttons->addStretch();
    buttons->addWidget(btnValider);
    buttons->addWidget(btnFermer);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblTitre);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(buttons);

    frame->setTitleLists({lblTLang, lblFormName});
    frame->forwardMouseFrom({lblTitre, lblTLang, lblType, lblFormat, lblTLangMan, lblLangMan, lblTNomFic,
                             lblNomFic, lblFormName});
    frame->load();
    plainTip(lblLangMan, text("2682tip"));
    plainTip(lblNomFic, text("2384tip"));
    frame->setTip(btnFermer, core::SharedText(QStringLiteral("MMirl20906tip")), text("0860ttt"));
    frame->setTip(btnValider, text("1624tip"), text("2182ttt"));
    frame->setTip(cmbLangue, text("1622tip"), text("2180ttt"));
    frame->setTip(cmbType, text("2752tip"), text("2732ttt"));
    frame->setTip(cmbFormat, text("2754tip"), text("3000ttt"));

    // The three handlers run when the user picks an entry, also when it is the same one again, and
    // not when code sets the index.
    connect(cmbLangue, &QComboBox::activated, this, &FDwldA4::languageChosen);
    connect(cmbFormat, &QComboBox::activated, this, &FDwldA4::formatChosen);
    connect(cmbType, &QComboBox::activated, this, &FDwldA4::typeChosen);
    connect(btnValider, &QPushButton::clicked, this, &FDwldA4::confirm);
    connect(btnFermer, &QPushButton::clicked, this, &QDialog::reject);
}

void FDwldA4::done(int result)
{
    core::HelpCtx = 1620;
    QDialog::done(result);
}

// The part of the file name after the language code. A5 with PDF gives _a5.pdf, and A5_A4 without
// a type gives _a5_a4. Without a format it is empty, even when a type is chosen.
QString FDwldA4::fileTail() const
{
    if (cmbFormat->currentIndex() < 0) return {};
    if (cmbType->currentIndex() < 0) return u'_' + cmbFormat->currentText().toLower();
    return u'_' + (cmbFormat->currentText() + u'.' + cmbType->currentText()).toLower();
}

// Called at the end of each of the three handlers, so whichever choice comes last enables the
// button.
void FDwldA4::updateConfirm()
{
    btnValider->setEnabled(cmbLangue->currentIndex() >= 0 && cmbFormat->currentIndex() >= 0 &&
                           cmbType->currentIndex() >= 0);
}

// Keeps the name and code in name_ and code_, which the other handlers and confirm use later, so
// they need no second lookup.
void FDwldA4::languageChosen()
{
    const int row = cmbLangue->currentIndex();
    name_ = cmbLangue->currentText();
    code_ = lstLang.value(row);
    for (const QString &entry : std::as_const(lstPays)) {
        const QStringList words = entry.split(u' ', Qt::SkipEmptyParts);
        // An entry is the name, a space and the code, so for "B a" the words are B and a: the
        // second is compared with the code and the first is shown.
        if (words.size() >= 2 && words.at(1) == code_) {
            lblLangMan->setText(words.at(0));
            break;
        }
    }
    lblNomFic->setText(core::ResString(QStringLiteral("FDwldA42808lab")) + code_ + fileTail());
    // The focus moves on to the next choice, from language to format here and from format to type
    // in formatChosen.
    cmbFormat->setFocus();
    updateConfirm();
}

// The name is cleared first, so that it stays empty while no language is chosen. With code fr and
// format A4 it becomes manuelfr_a4, and choosing DOCX afterwards makes it manuelfr_a4.docx.
void FDwldA4::formatChosen()
{
    lblNomFic->clear();
    if (cmbLangue->currentIndex() >= 0) lblNomFic->setText(QStringLiteral("manuel") + code_ + fileTail());
    cmbType->setFocus();
    updateConfirm();
}

void FDwldA4::typeChosen()
{
    lblNomFic->clear();
    // Needs the format as well: without one, fileTail gives nothing and the name would be the bare
    // language part.
    if (cmbLangue->currentIndex() >= 0 && cmbFormat->currentIndex() >= 0)
        lblNomFic->setText(QStringLiteral("manuel") + code_ + fileTail());
    updateConfirm();
}

void FDwldA4::confirm()
{
    // Makes the same test as updateConfirm, so an incomplete choice opens no window even if this
    // is called in another way than by the button.
    if (cmbLangue->currentIndex() < 0 || cmbFormat->currentIndex() < 0 || cmbType->currentIndex() < 0) return;
    // The label is the source of the file name and not just its display, so whatever is written to
    // lblNomFic is what the next window gets.
    ManualFile = lblNomFic->text();
    // The title is a lead-in and the language name. With the default "en" and the name Français it
    // reads "en Français".
    ManualTitle = core::ResString(QStringLiteral("FDwldA42810lab"), QStringLiteral("en")) + u' ' + name_;
    mainwin::showWindow(QStringLiteral("FDwld04"));
}

} // namespace update
