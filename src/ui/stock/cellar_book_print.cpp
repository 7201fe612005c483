#include "ui/stock/cellar_book_print.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/texts.h"
#include "data/db/language_labels.h"
#include "data/db/large_values.h"
#include "data/db/list_fillers.h"
#include "data/db/racks.h"
#include "data/db/reference_records.h"
#include "data/db/stock_records.h"
#include "ui/printing/printer.h"
#include "ui/printing/printer_setup.h"
#include "ui/stock/entry_coupons.h"

#include <QDate>
#include <QLocale>

#include <cmath>

namespace stock {

namespace {

QString res(const char *key)
{
    return core::ResString(QLatin1String(key));
}

QString shared(const char *key)
{
    return core::SharedText(QLatin1String(key));
}

// A number in the sheet's formats: `decimals` digits after the point, zero as `zero`.
QString number(double value, int decimals, const QString &zero = QStringLiteral(" "))
{
    if (value == 0) return zero;
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}

class Job
{
public:
    Job(frame::Printer &p, const CellarBookPrint &print) : p_(p), print_(print) {}

    void run()
    {
        frame::LoadPrinterMargins();
        T_ = frame::PrnTop;
        L_ = frame::PrnLeft;
        R_ = frame::PrnRight;
        B_ = frame::PrnBottom;
        if (p_.Height() < p_.Width()) {
            std::swap(R_, B_);
            std::swap(T_, L_);
        }
        const double s = frame::PrnScale;
        const double P = frame::PrnLeft;
        C_[0] = std::round(P + 300 * s);
        C_[1] = std::round(P + 3210 * s);
        C_[2] = std::round(P + 3930 * s);
        C_[3] = std::round(P + 4650 * s);
        C_[4] = std::round(P + 5650 * s);
        C_[5] = std::round(P + 7150 * s);
        W_[1] = 720 * s;
        W_[2] = 720 * s;
        W_[3] = 1020 * s;
        W_[4] = 1500 * s;
        W_[5] = 4260 * s;
        decimals_ = db::CliDevise.Decim ? 2 : 0;
        const bool dayFirst = core::DateOrder == QLatin1String("E");
        dateFormat_ = dayFirst ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("MM/dd/yyyy");
        today_ = QDate::currentDate().toString(dateFormat_);

        p_.FontName = QStringLiteral("Times New Roman");
        p_.FontSize = 11;
        p_.FontBold = false;
        p_.CurrentY = T_;
        p_.CurrentX = 0;
        p_.Print(QStringLiteral(" "));
        b_ = 11;
        while (p_.TextWidth(res("FmirlM0486tip")) > 720 * s && b_ > 6) {
            --b_;
            p_.FontSize = b_;
        }
        firstPage();
        table();
        notes();
        comment();
        racks();
        p_.EndDoc();
    }

private:
    void firstPage()
    {
        if (!print_.picture.isNull()) p_.PaintPicture(print_.picture, L_, T_, 2825, 3855);
        p_.CurrentY = T_;
        p_.FontSize = b_ + 1;
        p_.FontBold = false;
        p_.CurrentX = R_ - 1020;
        p_.Print(res("FmirlM0402tit") + u' ' + QString::number(page_));
        p_.FontSize = b_ + 6;
        p_.FontBold = true;
        besidePicture(BookHeadingName(true));
        p_.CurrentY += 240;
        p_.FontBold = false;
        p_.FontSize = b_ + 4;
        const db::SoldeRow &line = db::Solde;
        besidePicture(res("FmirlM0074lab") + QStringLiteral(": ") + number(line.QtéCnt, 0) + u' ' +
                      BookContainerWord(db::CntLibLang, line.QtéCnt) + u' ' + res("FmirlM0724lab") + u' ' +
                      today_);

        const double block = L_ + 3325;
        p_.FontSize = b_ + 1;
        p_.CurrentX = block;
        p_.CurrentY += 360;
        labelled(shared("MMirl20058tit"), db::CatLibLang.trimmed());
        p_.FontSize = b_ + 1;
        p_.CurrentX = block;
        labelled(shared("MMirl20060tit"), db::App.AppLib.trimmed());
        p_.FontBold = false;
        p_.Print();
        p_.CurrentX = block;
        p_.FontSize = b_ + 1;
        p_.Print(drinkingText(line));
        p_.Print();
        p_.CurrentX = block;
        p_.Print(res("FmirlM0104lab") + QStringLiteral(": ") + number(line.PrixUn, 2) + u' ' +
                 db::CliDevise.DevCod.str());
        p_.CurrentX = block;
        p_.Print(shared("MMirl21388tit") + QStringLiteral(": ") + line.Empl.str());
        p_.CurrentX = R_ - 4320;
        p_.PrintOn(res("FmirlM2598lab") + QStringLiteral(" :"));
        p_.CurrentX += 300;
        const double xg = p_.CurrentX;
        if (print_.grapes.isEmpty()) p_.Print();
        for (const auto &[name, percent] : print_.grapes) {
            p_.PrintOn(name);
            p_.CurrentX = R_ - p_.TextWidth(percent);
            p_.Print(percent);
            p_.CurrentX = xg;
        }
        p_.Print();
        p_.Print();
        if (p_.CurrentY < T_ + 3855) p_.CurrentY = T_ + 4000;
    }

    // Centred between the picture's area and the right edge.
    void besidePicture(const QString &text)
    {
        p_.CurrentX = (R_ - L_ - 2825) / 2 + L_ + 2825 - p_.TextWidth(text) / 2;
        p_.Print(text);
    }
    void labelled(const QString &caption, const QString &value)
    {
        p_.PrintOn(caption + QStringLiteral(": "));
        p_.FontSize = b_ + 2;
        p_.FontBold = true;
        p_.CurrentY -= 15;
        p_.Print(value);
        p_.FontBold = false;
    }
    QString drinkingText(const db::SoldeRow &line) const
    {
        const auto month = [](qint32 yyyymm) {
            const QString digits = QString::number(yyyymm);
            return digits.right(2) + u'/' + digits.left(4);
        };
        QString text = res("FmirlM0404lab");
        if (line.Apres != 0) text += u' ' + month(line.Apres);
        text += u' ' + res("FmirlM0406lab");
        if (line.Avant != 0) text += u' ' + month(line.Avant);
        text += QStringLiteral(", ") + res("FmirlM2198lab") + QStringLiteral(" : ");
        if (line.QtéCnd != 0) text += u' ' + QString::number(line.QtéCnd);
        text += QStringLiteral(", ") + res("FmirlM0280lab") + QStringLiteral(" : ");
        if (line.MntOri != 0) {
            const qint32 first = qint32(line.MntOri);
            text += u' ' + QString::number(first) + QStringLiteral("  ") +
                    QString::number(qRound((line.MntOri - first) * 10000));
        }
        return text;
    }

    // Right-aligned to end 30 twips before the position; stays on the line.
    void endingAt(double position, const QString &text)
    {
        p_.CurrentX = position - 30 - p_.TextWidth(text);
        p_.PrintOn(text);
    }

    bool pageFull() const { return p_.CurrentY > B_ - p_.TextHeight(QStringLiteral("A")); }

    void newPage()
    {
        p_.NewPage();
        p_.FontSize = b_ + 1;
        p_.CurrentX = L_ + 500;
        p_.CurrentY = T_;
        p_.PrintOn(today_);
        p_.FontSize = b_ + 6;
        p_.FontBold = true;
        const QString name = BookHeadingName(false);
        p_.CurrentX = (R_ - L_) / 2 - p_.TextWidth(name) / 2;
        p_.PrintOn(name);
        p_.FontSize = b_ + 1;
        p_.FontBold = false;
        p_.CurrentX = R_ - L_ - 1020;
        ++page_;
        p_.Print(res("FmirlM0402tit") + u' ' + QString::number(page_));
        p_.CurrentY += 240;
        p_.FontSize = b_ + 1;
    }

    void tableHeader()
    {
        y0_ = p_.CurrentY;
        p_.FontSize = b_;
        p_.Line(C_[0], y0_, R_, y0_);
        p_.CurrentY += 60;
        const QString currency = u' ' + db::CliDevise.DevCod.str();
        const QString headers[] = {res("FmirlM0486tit"), res("FmirlM0488tit"),
                                   res("FmirlM0490tit") + currency, res("FmirlM0492tit") + currency,
                                   res("FmirlM0494tit")};
        const double y = p_.CurrentY;
        for (int k = 0; k < 5; ++k) {
            p_.CurrentY = y;
            p_.CurrentX = C_[k + 1] + (W_[k + 1] - p_.TextWidth(headers[k])) / 2;
            if (k < 4)
                p_.PrintOn(headers[k]);
            else
                p_.Print(headers[k]);
        }
        p_.Line(C_[0], p_.CurrentY, R_, p_.CurrentY);
        p_.CurrentY += 60;
    }

    void tableClosing()
    {
        for (const double x : {C_[0], C_[1], C_[2], C_[3], C_[4], C_[5], R_})
            p_.Line(x, y0_, x, p_.CurrentY);
        p_.Line(C_[0], p_.CurrentY, R_, p_.CurrentY);
    }

    void table()
    {
        qint32 entries = 0, exits = 0;
        double lastPrice = 0;
        // The frame of an empty table is closed under its header all the same.
        tableHeader();
        const int priceDecimals = decimals_;
        for (const BookMovement &m : print_.movements) {
            if (pageFull()) {
                tableClosing();
                newPage();
                tableHeader();
            }
            endingAt(C_[1],
                     res(m.exit ? "FmirlM0480lab" : "FmirlM0478lab") + u' ' + m.date.toString(dateFormat_));
            endingAt(m.exit ? C_[3] : C_[2], number(m.quantity, 0, QString()));
            (m.exit ? exits : entries) += m.quantity;
            endingAt(C_[4], number(m.PrixUn, priceDecimals));
            lastPrice = m.PrixUn;
            endingAt(C_[5], number(m.quantity * m.PrixUn, priceDecimals));
            p_.Print();
        }
        p_.Print();
        p_.CurrentX = C_[0] + 240;
        p_.PrintOn(res("FmirlM0482lab"));
        endingAt(C_[2], number(entries, 0, QString()));
        endingAt(C_[3], number(exits, 0, QString()));
        endingAt(C_[4], number(lastPrice, priceDecimals));
        p_.Print();
        p_.Print();
        endingAt(C_[1], res("FmirlM0484lab") + u' ' + today_);
        const qint32 balance = entries - exits;
        endingAt(C_[2], number(balance, 0, QString()));
        endingAt(C_[4], number(db::Solde.PrixUn, priceDecimals));
        endingAt(C_[5], number(balance * db::Solde.PrixUn, priceDecimals));
        p_.Print();
        tableClosing();
    }

    void sectionTitle(const QString &title)
    {
        p_.CurrentX = L_ + 500;
        p_.FontBold = true;
        p_.FontUnderline = true;
        p_.FontSize = b_ + 1;
        p_.Print(title);
        p_.FontBold = false;
        p_.FontUnderline = false;
        p_.Print();
    }

    void notes()
    {
        p_.Print();
        p_.Print();
        sectionTitle(res("FmirlM0408lab"));
        const QString text = db::Cru.CruCom.trimmed() + QStringLiteral("\r\n") + print_.notes.trimmed();
        QString all = text;
        all.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        const double room = R_ - L_ - 500;
        for (const QString &paragraph : all.split(u'\n')) {
            if (pageFull()) newPage();
            p_.CurrentX = L_ + 500;
            if (p_.TextWidth(paragraph) <= room) {
                p_.Print(paragraph);
                continue;
            }
            QString line;
            for (const QChar c : paragraph) {
                line += c;
                if (p_.TextWidth(line) >= R_ - L_ - 600) {
                    p_.Print(line);
                    p_.CurrentX = L_ + 500;
                    line.clear();
                }
            }
            if (!line.isEmpty()) p_.Print(line);
        }
    }

    void comment()
    {
        p_.Print();
        p_.Print();
        if (pageFull()) newPage();
        sectionTitle(res("FmirlM0494lab") + u':');
        p_.CurrentX = 0;
        p_.Print(db::Cru.CruCom.str());
        p_.Print();
        p_.Print();
    }

    void racks()
    {
        if (pageFull()) newPage();
        sectionTitle(shared("MMirl21388tit") + u':');
        for (const QString &rack : print_.racks) {
            p_.CurrentX = L_ + 500;
            p_.FontUnderline = true;
            p_.Print(rack);
            p_.FontUnderline = false;
            db::Rng.Nom = rack;
            db::RngTmpPath = db::rngTmpPath();
            db::RngFindNom(db::Rng, true);
            db::Solde.Sol_Id = core::CurSol;
            int onLine = 0;
            p_.CurrentX = L_ + 500;
            for (const db::PickItem &cell : db::FillRDtOfSolRng().items) {
                if (++onLine > 12) {
                    p_.Print();
                    onLine = 0;
                    p_.CurrentX = L_ + 500;
                }
                if (pageFull()) {
                    newPage();
                    p_.CurrentX = L_ + 500;
                }
                p_.PrintOn(cell.label + QString(5, u' '));
            }
            p_.Print();
        }
    }

    frame::Printer &p_;
    const CellarBookPrint &print_;
    double T_ = 0, L_ = 0, R_ = 0, B_ = 0;
    double C_[6] = {};
    double W_[6] = {};
    double y0_ = 0;
    int b_ = 11;
    int decimals_ = 2;
    qint32 page_ = 1;
    QString dateFormat_;
    QString today_;
};

} // namespace

QString BookHeadingName(bool withVintage)
{
    return couponWineLine({db::Titre.TitLib.str(),
                           db::Art.ArtLib.str(),
                           db::Cru.CruLib.str(),
                           withVintage ? db::Mill.MilLib.str() : QStringLiteral("."),
                           {},
                           {}})
        .trimmed();
}

void PrintCellarBook(frame::Printer &printer, const CellarBookPrint &print)
{
    try {
        Job(printer, print).run();
    } catch (...) {
        core::IgnoreErrors([&] { printer.KillDoc(); });
        throw;
    }
}

} // namespace stock
