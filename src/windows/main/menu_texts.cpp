// The main window's texts: the captions of its menus and quick buttons, the language
// setting and the help file of the language, and the tips.

#include "windows/main/main_window.h"

#include "data/core/app_paths.h"
#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/settings.h"
#include "data/core/texts.h"
#include "data/core/update_checks.h"
#include "data/db/connection.h"
#include "data/update/inet.h"
#include "ui/frame/tool_tips.h"
#include "windows/main/help_commands.h"
#include "windows/main/keyboard_commands.h"
#include "windows/main/menu_column.h"
#include "windows/table/window_table.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace mainwin {

namespace {

bool readsOrWrites()
{
    return db::UserRights == QLatin1String("LEC") || db::UserRights == QLatin1String("ECR");
}

// The key of an entry's caption or tip: the users entry has its own for the rights that
// read or write.
QString captionKey(int n, int i)
{
    if (n == 5 && i == 0 && readsOrWrites()) return QStringLiteral("Fmirl11272mnu");
    return QLatin1String(menuDesign(n).entries.at(i).captionKey);
}

QString tipKey(int n, int i)
{
    if (n == 5 && i == 0 && readsOrWrites()) return QStringLiteral("Fmirl12546tip");
    return QLatin1String(menuDesign(n).entries.at(i).tipKey);
}

QString text(const QString &key)
{
    return key.isEmpty() ? QString() : core::ResString(key, QString());
}

// The caption of a title (entry -1) or an entry of menu n, its underline on the letter of
// its Ctrl key: two entries may share a caption and not their key, and a caption that does
// not hold its key's letter underlines none.
QString withKeyUnderlined(const QString &caption, int n, int i)
{
    QString plain = caption;
    plain.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(u'&')
        .replace(u'\x01', QStringLiteral("&&"));
    const int key = keyOfEntry(core::LangName, n, i, db::UserRights);
    if (!key) return plain;
    const QChar letter(key);
    qsizetype at = -1;
    for (qsizetype c = 0; c < plain.size() && at < 0; ++c) {
        if (plain.at(c).toUpper() == letter && (c == 0 || !plain.at(c - 1).isLetter())) at = c;
    }
    if (at < 0) at = plain.indexOf(letter, 0, Qt::CaseInsensitive);
    if (at >= 0) plain.insert(at, u'&');
    return plain;
}

} // namespace

void Fmirl1::InitMainTexts()
{
    for (int n = 1; n <= kMenuCount; ++n) {
        MnuP0->titleLabel(n)->setText(
            withKeyUnderlined(text(QLatin1String(menuDesign(n).captionKey)), n, -1));
        for (int i = 0; i < menuDesign(n).entries.size(); ++i)
            MnuP0->setEntryText(n, i, withKeyUnderlined(text(captionKey(n, i)), n, i));
    }
    const auto &buttons = quickButtonDesigns();
    for (int b = 0; b < 8; ++b)
        MCde.at(std::size_t(b))->setText(text(QLatin1String(buttons.at(std::size_t(b)).captionKey)));
    mnuSR->menuAction()->setText(core::SharedText(QStringLiteral("CtxtMn0130mnu")));
    bgdFer->setText(core::SharedText(QStringLiteral("CtxtMn2730mnu")));

    core::LangSetting = core::ResString(QStringLiteral("Lang0194lab"), QStringLiteral("French"));
    core::SettingSave(QStringLiteral("Language"), core::LangSetting);
    core::HelpFile = core::HelpFilePath(core::ResString(QStringLiteral("Lang0356fic")));
    const QString dateFile = core::ResString(QStringLiteral("Lang2684fic"));

    if (core::FileExists(core::HelpFile) || !core::HelpCheckOn) return;
    // The help file of the language is missing: offered when the site has it.
    if (!core::IsPlainFileName(dateFile)) return;
    QString answer;
    core::IgnoreErrors([&] { answer = core::AnswerText(update::InetGetUpdate(*Inet1, dateFile)); });
    if (answer.size() == 14) showWindow(QStringLiteral("Fmirl10"));
}

void Fmirl1::Aff_Fmirl1_ToolTips()
{
    const auto &buttons = quickButtonDesigns();
    const bool balloons = core::InfoBullesOn && core::TTBalloonOn && Tips;
    if (balloons) {
        Tips->TTForeColor = -1;
        Tips->TTBackColor = -1;
        Tips->TTDelayTime = 200;
        Tips->TTMarginsTop = Tips->TTMarginsLeft = Tips->TTMarginsBottom = Tips->TTMarginsRight = 5;
    }
    for (int b = 0; b < 8; ++b) {
        QPushButton *button = MCde.at(std::size_t(b));
        const QString tip =
            core::InfoBullesOn ? text(QLatin1String(buttons.at(std::size_t(b)).tipKey)) : QString();
        if (balloons) {
            Tips->SetToolTip(button, tip, 1, text(QLatin1String(buttons.at(std::size_t(b)).titleKey)), -1);
            button->setToolTip(QString());
        } else {
            // A switch from balloons takes them away at once.
            if (Tips) Tips->SetToolTip(button, QString());
            button->setToolTip(tip);
        }
    }
    const bool on = core::InfoBullesOn;
    Image45->setToolTip(on ? text(QStringLiteral("Fmirl11068tip")) : QString());
    for (int n = 1; n <= kMenuCount; ++n) {
        MnuP0->titleArea(n)->setToolTip(on ? text(QLatin1String(menuDesign(n).tipKey)) : QString());
        for (int i = 0; i < menuDesign(n).entries.size(); ++i)
            MnuP0->setEntryTip(n, i, on ? text(tipKey(n, i)) : QString());
    }
}

} // namespace mainwin
