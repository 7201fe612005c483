/*
 * Lets the user preview the interface in another language and then adopt it, checking the update
 * site on the way. A click points LangFile at the chosen file and reloads the window's texts;
 * validation sets LangName, runs the language and help checks, and accepts the choice if the file
 * exists. Nothing is final before done(), which each accept or reject passes through: it writes
 * keptPath_ to LangFile and, without a validation, restores the settings saved at opening. The row
 * number ties the visible names in lstLang to the file names in lstPays, so both lists must keep
 * the same order.
 */
#include "windows/main/language_window.h"

#include "data/core/app_paths.h"
#include "data/core/error.h"
#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/hidden_texts.h"
#include "data/core/settings.h"
#include "data/core/start.h"
#include "data/core/startup_state.h"
#include "data/core/texts.h"
#include "data/core/update_checks.h"
#include "data/db/connection.h"
#include "data/update/inet.h"
#include "ui/frame/frame.h"
#include "ui/frame/window_helpers.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "windows/main/language_offers.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

namespace core {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString text(const char *key, const QString &defaultText = {})
{
    return ResString(QStringLiteral("FmirlP") + QLatin1String(key), defaultText);
}

// Splitting an empty string would give one empty name, hence a blank line in the list; the test
// gives no lines instead. "A%B%C" gives three names.
QStringList namesOf(const QString &joined)
{
    return joined.isEmpty() ? QStringList() : joined.split(u'%');
}

QString languageFilePath(const QString &name)
{
    return AppDir + name + QStringLiteral(".lang");
}

frame::FrameSpec languageWindowSpec()
{
    frame::FrameSpec spec;
    spec.DefaultWidth = 6585;
    spec.DefaultHeight = 4125;
    spec.Aspect = 1.7918367346938775;
    spec.DefaultPicture = QStringLiteral("Images/Vezodeva.jpg");
    spec.ClosingHelpContext = 1012;
    return spec;
}

// The title becomes a first line of the tip only with TTBalloonOn and a title that is not empty;
// otherwise the body stands alone.
QString tip(const QString &title, const QString &body)
{
    return TTBalloonOn && !title.isEmpty() ? title + u'\n' + body : body;
}

} // namespace

FmirlP::FmirlP(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FmirlP"));
    frame = new frame::Frame(this, languageWindowSpec());
    Im1 = frame->Im1;
    FormCode = QStringLiteral("P");
    HelpCtx = 1103;
    // Starting from zero lets the first counted offer made from this window open the download
    // window, whatever was counted before.
    LangDownloadCount = 0;
    // Until a validation replaces it, this is the file that done() restores, so it must be read
    // before any preview changes LangFile.
    keptPath_ = LangFile;
    langNameAtOpening_ = LangName;
    langSettingAtOpening_ = LangSetting;
    setWindowTitle(AppTitle + QStringLiteral(" '") + db::DbName.toLower() + u'\'');

    auto makeLabel = [this](const char *name) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        l->setTextFormat(Qt::PlainText);
        return l;
    };
    lblTitre = makeLabel("lblTitre");
    QFont bold = lblTitre->font();
    bold.setBold(true);
    lblTitre->setFont(bold);
    lblTLang = makeLabel("lblTLang");
    lblFormName = makeLabel("lblFormName");
    lstLang = new QListWidget(this);
    lstLang->setObjectName(QStringLiteral("lstLang"));
    lstPays = new QListWidget(this);
    lstPays->setObjectName(QStringLiteral("lstPays"));
    lstPays->hide();
    lstPLang = new QListWidget(this);
    lstPLang->setObjectName(QStringLiteral("lstPLang"));
    const QStringList codes = LanguageCodeTable();
    for (int i = 0; i < codes.size(); ++i)
        lstPLang->addItem(codes.at(i) + u' ' + QString::number(i));
    lstPLang->hide();
    btnValider = new QPushButton(this);
    btnValider->setObjectName(QStringLiteral("btnValider"));
    btnFermer = new QPushButton(this);
    btnFermer->setObjectName(QStringLiteral("btnFermer"));
    // One connection serves both the language check and the help check; done() cancels it when the
    // window closes.
    Inet1 = new update::Inet(this);
    Inet1->setObjectName(QStringLiteral("Inet1"));

    auto *layout = new QGridLayout(this);
    layout->addWidget(lblTitre, 0, 0, 1, 3);
    layout->addWidget(lblTLang, 1, 0, 1, 3);
    layout->addWidget(lstLang, 2, 0, 1, 3);
    layout->addWidget(lblFormName, 3, 0);
    layout->addWidget(btnFermer, 3, 1);
    layout->addWidget(btnValider, 3, 2);

    connect(lstLang, &QListWidget::currentRowChanged, this, &FmirlP::lstLang_Click);
    lstLang->viewport()->installEventFilter(this);
    connect(btnValider, &QPushButton::clicked, this, &FmirlP::btnValider_Click);
    connect(btnFermer, &QPushButton::clicked, this, &FmirlP::btnFermer_Click);

    filling_ = true;
    // Filled once, from the language in use at opening. Previews translate lstLang but leave this
    // list alone, so a row keeps giving the same file name whatever language is shown.
    lstPays->addItems(namesOf(text("2906lab")));
    filling_ = false;
    fillNames();
    InitLangTexts();
    chosen_ = -1;
    // Through the view's own call, so that the list does not make its first line current
    // when it takes the focus: nothing is chosen before the user clicks a line.
    lstLang->setCurrentIndex(QModelIndex());
    btnValider->setEnabled(false);

    frame->setTitleLists({lblTLang, lblFormName});
    frame->forwardMouseFrom({lblTLang, lblTitre, lblFormName});
    frame->load();
}

// The caller sets LangFile first, since the names are read from it. filling_ is raised because
// clearing or filling the list can change its current row, which would otherwise count as a click.
void FmirlP::fillNames()
{
    const QStringList names = namesOf(text("2908lab"));
    filling_ = true;
    if (names.size() == lstLang->count()) {
        // The same lines in another language: the line under the mouse stays the same.
        for (int i = 0; i < names.size(); ++i)
            lstLang->item(i)->setText(names.at(i));
    } else {
        lstLang->clear();
        lstLang->addItems(names);
    }
    filling_ = false;
}

// The filter sits on the viewport because that is the widget that receives the list's mouse
// events. Returning true keeps the double click from the list itself.
bool FmirlP::eventFilter(QObject *watched, QEvent *event)
{
    // A double click validates the line last clicked, whatever the state of btnValider.
    if (watched == lstLang->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        // This path matters when the chosen file is missing: that click does not enable
        // btnValider, yet validating can still fetch the file.
        validate();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Reads everything from the file LangFile points to, so callers change LangFile first. Shared
// texts are loaded before the button captions that use them.
void FmirlP::InitLangTexts()
{
    LoadSharedTexts();
    lblTLang->setText(text("1618lab") + QStringLiteral(" :"));
    lblTitre->setText(text("1620lab"));
    btnFermer->setText(SharedText(QStringLiteral("MMirl20090btn")));
    btnValider->setText(SharedText(QStringLiteral("MMirl20150btn")));
    // The labels of the exit types, containers and colours are made ready in the language now
    // in use, as at the main window's load: a colour without a label in it gets its default.
    IgnoreErrors([] { frame::PreloadTSrCntCat(); });
    if (InfoBullesOn) {
        btnFermer->setToolTip(tip(text("0860ttt"), SharedText(QStringLiteral("MMirl20906tip"))));
        btnValider->setToolTip(tip(text("2182ttt"), text("1624tip")));
        lstLang->setToolTip(tip(text("3160ttt"), text("1622tip")));
    }
}

void FmirlP::missingFileMessage()
{
    MsgTitle = text("2390mes");
    ShowMsg(QStringLiteral("Language file missing."), msg::Critical, QStringLiteral("Error"));
}

void FmirlP::lstLang_Click(int row)
{
    // Row -1 arrives when the list has no current line, and filling_ marks changes made by the
    // code itself; neither is a choice.
    if (filling_ || row < 0) return;
    Handle(objectName(), QStringLiteral("lstLang_Click"), [this, row] {
        MsgTitle.clear();
        if (row == chosen_) return;
        LangSetting = row < lstPays->count() ? lstPays->item(row)->text() : QString();
        // The row is recorded before the file is looked for, so a language whose file is missing
        // can still be validated and downloaded. In that case LangFile is not touched and the
        // window stays in the language it was showing.
        chosen_ = qint16(row);
        const QString path = languageFilePath(LangSetting);
        if (!FileExists(path)) {
            missingFileMessage();
            LangFileMissing = true;
            return;
        }
        LangFile = path;
        InitLangTexts();
        fillNames();
        filling_ = true;
        // fillNames may have rebuilt the list and lost the current line. Selecting it again under
        // filling_ avoids a second pass through this handler.
        lstLang->setCurrentRow(chosen_);
        filling_ = false;
        btnValider->setEnabled(true);
    });
}

void FmirlP::btnValider_Click()
{
    validate();
}

void FmirlP::btnFermer_Click()
{
    LangFile = languageFilePath(LangName);
    reject();
}

// Works on the line in chosen_ and closes the window only when the language file exists at the
// end. An error gets its step name in ErrStep, then goes on to Handle, and the window stays open.
void FmirlP::validate()
{
    Handle(objectName(), QStringLiteral("btnValider"), [this] {
        try {
            MsgTitle.clear();
            if (chosen_ == -1) return;
            LangName = chosen_ < lstPays->count() ? lstPays->item(chosen_)->text() : QString();
            // Two names in the list differ from their file names: "Français" becomes "French", so
            // the file looked for is AppDir + "French.lang".
            if (LangName == QStringLiteral("Français"))
                LangName = QStringLiteral("French");
            else if (LangName == QLatin1String("Castellano"))
                LangName = QStringLiteral("Spanish");
            LangSetting = LangName;
            bool missing = false;
            if (FileExists(languageFilePath(LangName))) {
                keptPath_ = languageFilePath(LangName);
            } else {
                missingFileMessage();
                LangFileMissing = true;
                missing = true;
            }
            DateOrder = DateOrderOfLocale(QLocale::system());
            // A missing file forces the check even with MajAutoOn off, because the download offer
            // is the way to obtain it.
            if (MajAutoOn || LangFileMissing) {
                if (InternetOn) {
                    HelpCtx = 1103;
                    // This comes before helpCheck, which builds its help file path from the
                    // LangCode that this call resolves.
                    CheckLanguageFile(
                        [this](const QString &name) { return update::InetGetUpdate(*Inet1, name); },
                        LangCheckRules{QStringLiteral("FmirlP"), true, true});
                    showNotice();
                    helpCheck();
                } else if (missing) {
                    // The file cannot be fetched: the language in use stays.
                    MsgTitle = QStringLiteral("Internet");
                    if (LangName == QLatin1String("French"))
                        ShowMsg(QStringLiteral("Internet est obligatoire pour restaurer le fichier Langue."),
                                msg::Critical, QStringLiteral("Erreur"));
                    else
                        ShowMsg(QStringLiteral("Internet needed to download language file."), msg::Critical,
                                QStringLiteral("Error"));
                }
            }
            // A language whose file is still missing is refused: every text would be blank.
            if (!FileExists(languageFilePath(LangName))) {
                // Both names go back to their values at opening and the window stays open for
                // another choice. keptPath_ needs no reset, as it was not changed for a missing
                // file.
                LangName = langNameAtOpening_;
                LangSetting = langSettingAtOpening_;
                return;
            }
            keptPath_ = languageFilePath(LangName.trimmed());
            HelpFile = HelpFilePath(ResString(QStringLiteral("Lang0356fic"), QString()));
            // "U" for English and "E" for every other language; this replaces the order taken from
            // the system locale above.
            DateOrder = LangName == QLatin1String("English") ? QStringLiteral("U") : QStringLiteral("E");
            LangDownloadCount = 0;
            InitLangTexts();
            // Set before accept(), since accept() runs done(), which would otherwise undo the
            // choice as a mere preview.
            validated_ = true;
            accept();
        } catch (...) {
            ErrStep = QStringLiteral("MàJ ") + DownloadKind;
            throw;
        }
    });
}

// The language file says through Lang0410boo whether the notice is due. False shows nothing, and a
// value that is not a truth value raises error 13, which stops the validation before the language
// is accepted.
void FmirlP::showNotice()
{
    const std::optional<bool> machine = TruthValue(ResString(QStringLiteral("Lang0410boo"), QString()));
    if (!machine) throw Error(13, QStringLiteral("Type mismatch"));
    if (!*machine) return;
    QApplication::beep();
    MsgTitle = text("2390mes");
    HelpCtx = 1103;
    ShowMsg(text("0650mes") + u' ' + text("0652mes") + u' ' + text("0688mes") + u':' + kCrLf + kCrLf +
                supportMailAddress() + u'.' + kCrLf + kCrLf + text("3010mes"),
            msg::Exclamation, text("0718tit"));
}

void FmirlP::helpCheck()
{
    // A stored QHelp of "1" turns the help check off: the stamp is set to kNoStamp and the site is
    // not asked.
    if (SettingGet(QStringLiteral("QHelp"), QStringLiteral("0")) == QLatin1String("1")) {
        HelpCheckOn = false;
        HelpFileStamp = QString::fromLatin1(kNoStamp);
        return;
    }
    HelpCheckOn = true;
    HelpFileStamp = FileStamp(HelpFilePathOfCode(LangCode));
    const QString remote = update::InetGetUpdate(*Inet1, ResString(QStringLiteral("Lang2684fic"), QString()));
    // The question is put only when the remote stamp is newer than that of the local help file, so
    // an up-to-date file causes no message.
    if (HelpStampNewer(remote, HelpFileStamp, false) && AskHelpUpdate(QStringLiteral("FmirlP"))) {
        DownloadHelpFile();
        SettingClose();
    }
}

void FmirlP::done(int result)
{
    // LangFile is restored before LoadSharedTexts below, which would otherwise reload the texts of
    // the previewed language.
    LangFile = keptPath_;
    Inet1->cancel();
    if (!validated_) {
        // A preview changes nothing: the texts come again from the language in use.
        LangSetting = langSettingAtOpening_;
        LoadSharedTexts();
    }
    QDialog::done(result);
}

} // namespace core
